/*
 * Sweeps an arrow between two mirrored turning points, turns its place into a sector index and
 * prices a rewarded video by that sector's multiplier. Start must run first, because it sets the
 * turning points and the width that FixedUpdate measures against. FixedUpdate keeps currentSector
 * up to date until PlayRewardVideo changes the state; from then on GetRewardValue reads a sector
 * that no longer moves.
 */
#include "ui/reward_video_wheel.h"

#include "core/game.h"
#include "core/game_play.h"
#include "core/registry.h"
#include "platform/log.h"
#include "platform/time.h"
#include "store/shopper/level_result.h"
#include "ui/reward_video_master.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace aisle {

// With 5 sectors, a fraction of 0.3 gives 1.2 and so index 1; 0.375 gives 1.5 and so the even
// index 2.
int32_t SectorAt(float fraction, size_t sectorCount) {
    if (sectorCount == 0) return 0;
    // A NaN fraction (an arrow without a sweep) reads as the left end.
    const float clamped = std::isnan(fraction) ? 0.0f : std::clamp(fraction, 0.0f, 1.0f);
    // nearbyint rounds in the current mode, round-to-nearest-even unless
    // someone changed it; nothing in the game does.
    return static_cast<int32_t>(std::nearbyint(clamped * static_cast<float>(sectorCount - 1)));
}

void RewardVideoWheel::Start() {
    isSeeAds = false;
    if (!arrow) {
        Debug::LogWarning("RewardVideoWheel: no arrow");
        return;
    }
    const glm::vec2 at = arrow->anchoredPosition;
    if (at.x >= 0.0f) Debug::LogWarning("RewardVideoWheel: the arrow must start left of its parent's centre");
    if (sectors.empty()) Debug::LogWarning("RewardVideoWheel: no sectors");
    startPosition = glm::vec3(at, 0.0f);
    endPosition = glm::vec3(-at.x, at.y, 0.0f);
    width = std::abs(2.0f * startPosition.x);
    state = RVSTATE::ROLLING;
}

void RewardVideoWheel::FixedUpdate() {
    if (state != RVSTATE::ROLLING || !arrow) return;
    const float x = arrow->anchoredPosition.x;
    // The turn is judged on the place before the step, so the arrow may pass a turning point by up
    // to one step; SectorAt's clamp keeps the index in range.
    if (x >= endPosition.x) direction = -1;
    if (x <= startPosition.x) direction = 1;
    dPos.x += moveSpeed * static_cast<float>(direction) * Time::fixedDeltaTime;
    const glm::vec3 at = startPosition + dPos;
    arrow->anchoredPosition = glm::vec2(at.x, at.y);
    if (sectors.empty()) return;
    currentSector = SectorAt(width > 0.0f ? dPos.x / width : 0.0f, sectors.size());
    if (multiplyText) multiplyText->text = "x" + std::to_string(sectors[static_cast<size_t>(currentSector)]);
}

void RewardVideoWheel::SetState(RVSTATE n_state) {
    if (state != n_state) state = n_state;
}

int32_t RewardVideoWheel::GetRewardValue() const {
    if (sectors.empty()) return 1;
    const auto i =
        static_cast<size_t>(std::clamp<int32_t>(currentSector, 0, static_cast<int32_t>(sectors.size()) - 1));
    return sectors[i];
}

void RewardVideoWheel::PlayRewardVideo() {
    isSeeAds = true;
    SetState(RVSTATE::COMPLETE);
    // The run has paid its money once already; the reward pays the rest of
    // money x multiplier.
    const int64_t runMoney = IsPresent(GamePlay::levelResult) ? GamePlay::levelResult->levelMoney : 0;
    // Worked out in 64 bits and only then clamped to the reward's 32. For example, 120 money at x3
    // leaves 240 to pay, and x1 leaves nothing.
    const int64_t extra = runMoney * (int64_t{GetRewardValue()} - 1);
    const auto reward = static_cast<int32_t>(
        std::clamp<int64_t>(extra, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
    if (rewardButton) rewardButton->gameObject().SetActive(false);
    if (!IsPresent(Game::rewardVideoMaster)) return;
    Game::rewardVideoMaster->SetReward(reward);
    Game::rewardVideoMaster->RequestRewardedVideo();
}

} // namespace aisle
