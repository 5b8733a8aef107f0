#pragma once
// RewardVideoWheel: the bonus wheel at the end of a store run. An arrow
// sweeps to and fro over a row of multiplier sectors; the button stops it and
// asks for a rewarded video, whose reward makes the run pay its money times
// the multiplier under the arrow.
//
// The arrow is an interface element whose anchors sit at its parent's centre,
// so its anchoredPosition is its place in the parent. It must start left of
// the centre: the right turning point is the start mirrored.
//
// Scene data, e.g.
//   { "type": "RewardVideoWheel", "arrow": "arrow", "multiplyText": "multiply",
//     "rewardButton": "wheelButton", "moveSpeed": 500, "sectors": [2, 3, 5, 3, 2] }
// with the button bound to { "target": "wheel:RewardVideoWheel", "method": "PlayRewardVideo" }.
#include "core/interstitial_rule.h"
#include "platform/reflect.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "ui/reward_types.h"

#include <cstddef>
#include <cstdint>
#include <glm/vec3.hpp>
#include <string_view>
#include <vector>

namespace aisle {

// The sector under the arrow at `fraction` of the sweep (0 at the left
// turning point, 1 at the right): the fraction, clamped to 0..1, times the
// last index, rounded to the nearest index with halves going to the even
// one. So the two end sectors get half a share of the sweep each.
int32_t SectorAt(float fraction, size_t sectorCount);

class RewardVideoWheel : public Component {
  public:
    static constexpr std::string_view kTypeName = "RewardVideoWheel";
    template <class F> static void Reflect(F& f) {
        f.data("arrow", &RewardVideoWheel::arrow)
            .data("multiplyText", &RewardVideoWheel::multiplyText)
            .data("rewardButton", &RewardVideoWheel::rewardButton)
            .data("moveSpeed", &RewardVideoWheel::moveSpeed)
            .data("sectors", &RewardVideoWheel::sectors)
            .state("startPosition", &RewardVideoWheel::startPosition)
            .state("endPosition", &RewardVideoWheel::endPosition)
            .state("width", &RewardVideoWheel::width)
            .state("direction", &RewardVideoWheel::direction)
            .state("dPos", &RewardVideoWheel::dPos)
            .state("currentSector", &RewardVideoWheel::currentSector)
            .state("state", &RewardVideoWheel::state)
            .method("PlayRewardVideo", &RewardVideoWheel::PlayRewardVideo)
            .method("StartRolling", &RewardVideoWheel::StartRolling);
    }

    // The wheel's video was requested in this run; it spares the player the
    // interstitial on the way out. A run without a wheel keeps the last value.
    // The core's interstitial rule reads it, so the core keeps it
    // (core/interstitial_rule.h); this is the wheel's name for it.
    static inline bool& isSeeAds = InterstitialRule::isSeeAds;

    // First shown: takes the arrow's turning points and starts rolling.
    void Start() override;
    // Moves the arrow while rolling and shows the multiplier under it.
    void FixedUpdate() override;

    void SetState(RVSTATE n_state);
    void StartRolling() { SetState(RVSTATE::ROLLING); }
    // The button: stops the arrow, prices the reward and asks for the video.
    void PlayRewardVideo();
    // The multiplier under the arrow; 1 (nothing extra) without sectors.
    int32_t GetRewardValue() const;

    RVSTATE GetState() const { return state; }

    // ---- scene data ----
    Ref<RectTransform> arrow;
    Ref<Text> multiplyText;
    Ref<Button> rewardButton;
    float moveSpeed = 500.0f;     // canvas units per second
    std::vector<int32_t> sectors; // multipliers, left to right

  private:
    glm::vec3 startPosition{0.0f};
    glm::vec3 endPosition{0.0f};
    float width = 0.0f;
    int32_t direction = 1; // +1 to the right, -1 to the left
    glm::vec3 dPos{0.0f};  // the arrow's displacement from startPosition
    int32_t currentSector = 0;
    RVSTATE state = RVSTATE::CREATE;
};

} // namespace aisle
