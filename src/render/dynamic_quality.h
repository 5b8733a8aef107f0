#pragma once
// Keeps the frame rate playable on weak phones: the average rate of the last
// 50 rendered frames, checked once a second, steps a four-level quality down
// after 5 s below 40 fps and up after 20 s above 70 fps. A level picks the
// engine's quality preset, whether the camera's post-processing layer runs
// and the render-resolution scale. The level is static, so the next scene
// starts where this one ended.
#include "platform/component.h"
#include "platform/quality.h"
#include "platform/ref.h"
#include "platform/reflect.h"

#include <array>
#include <string_view>

namespace aisle {

enum class QUALITYLEVEL { VERYLOW = 0, LOW = 1, MEDIUM = 2, HIGH = 3, LAST = 4 };

template <> struct EnumNames<QUALITYLEVEL> {
    static constexpr std::array<const char*, 5> names{"VERYLOW", "LOW", "MEDIUM", "HIGH", "LAST"};
};

class DynamicQuality : public Component {
  public:
    static constexpr std::string_view kTypeName = "DynamicQuality";
    template <class F> static void Reflect(F& f) {
        f.data("postProcessLayer", &DynamicQuality::postProcessLayer)
            .data("downFPS", &DynamicQuality::downFPS)
            .data("upFPS", &DynamicQuality::upFPS)
            .data("fpsDelay", &DynamicQuality::fpsDelay)
            .data("downDelay", &DynamicQuality::downDelay)
            .data("upDelay", &DynamicQuality::upDelay)
            .data("minScreenScale", &DynamicQuality::minScreenScale);
    }

    static constexpr int kFrameCount = 50;
    static inline QUALITYLEVEL quality = QUALITYLEVEL::HIGH;

    Ref<PostProcessLayer> postProcessLayer; // may be absent

    float downFPS = 40.0f;
    float upFPS = 70.0f;
    float fpsDelay = 1.0f;
    float downDelay = 5.0f;
    float upDelay = 20.0f;
    float minScreenScale = 0.8f;

    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;

    void SetQuality(QUALITYLEVEL n_quality, bool isForce);
    void IncreaseQuality();
    void DecreaseQuality();
    void CalcFPS();
    void CheckFPS();
    void CheckDownQuality();
    void CheckUpQuality();

    float averageFPS = 60.0f;
    bool isFPScalculated = false;
    int upCount = 0;
    float defScreenScale = 1.0f;
    bool isPostEffectsEnable = true;
    // Preset bookkeeping kept from the engine's list; no decision reads it.
    int maxQualityLevel = 2;
    int minQualityLevel = 1;
    int defaultQualityLevel = 2;

  private:
    void SetPreset(int index);
    void SwitchPostProcessing(bool on);

    std::array<float, kFrameCount> frameTimeArray{};
    int lastFrameIndex = 0;
    float fpsTimer = 0.0f;
    float downTimer = 0.0f;
    float upTimer = 0.0f;
};

} // namespace aisle
