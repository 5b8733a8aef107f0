/*
 * Trades rendering detail for speed by stepping a quality level down or up with the measured frame
 * rate. Update records frame times in a ring; FixedUpdate averages them every fpsDelay and, once a
 * first average exists, holds it against downFPS and upFPS. The average must stay past a limit for
 * the whole matching delay before the level moves one step. SetQuality turns the level into an
 * engine preset, a post-processing switch and a buffer scale.
 */
#include "render/dynamic_quality.h"

#include "platform/time.h"

#include <numeric>

namespace aisle {

namespace {
// The engine presets the levels use: the lowest level drops to the pixel-lit
// preset without highlights and with hard shadows, the others keep the best.
constexpr int kLowPreset = 1;
constexpr int kHighPreset = 2;
} // namespace

void DynamicQuality::Awake() {
    defScreenScale = 0.8f;
    isPostEffectsEnable = false;
    // The level inherited from the last scene is applied in full.
    SetQuality(quality, true);
}

void DynamicQuality::Start() {
    downTimer = downDelay;
    upTimer = upDelay;
    fpsTimer = fpsDelay;
    defaultQualityLevel = QualitySettings::GetQualityLevel();
    const int lastPreset = QualitySettings::presetCount() - 1;
    if (maxQualityLevel > lastPreset) maxQualityLevel = lastPreset;
}

void DynamicQuality::Update() {
    // Unscaled time keeps slow motion or a pause from distorting the measured rate.
    frameTimeArray[static_cast<size_t>(lastFrameIndex)] = Time::unscaledDeltaTime();
    lastFrameIndex = (lastFrameIndex + 1) % kFrameCount;
}

void DynamicQuality::FixedUpdate() {
    CheckFPS();
    if (isFPScalculated) CheckDownQuality();
    // Once upCount passes 2 these checks can only lower the level, so it cannot swing up and down
    // forever.
    if (isFPScalculated && upCount <= 2) CheckUpQuality();
}

void DynamicQuality::CheckFPS() {
    if (fpsTimer > 0.0f) {
        fpsTimer -= Time::deltaTime();
        return;
    }
    fpsTimer = fpsDelay;
    CalcFPS();
}

void DynamicQuality::CalcFPS() {
    // Slots not written yet count as 0 s, so the first averages run high.
    const float sum = std::accumulate(frameTimeArray.begin(), frameTimeArray.end(), 0.0f);
    // A ring half filled with frames of 1/30 s gives 60, not 30. A sum of 0 cannot be divided by,
    // so it counts as just above upFPS.
    averageFPS = sum > 0.0f ? static_cast<float>(kFrameCount) / sum : upFPS + 1.0f;
    isFPScalculated = true;
}

void DynamicQuality::CheckDownQuality() {
    if (averageFPS < downFPS) {
        if (downTimer > 0.0f) downTimer -= Time::deltaTime();
        // Tested again after the subtraction, so the step that uses up the delay also acts.
        if (!(downTimer > 0.0f)) {
            DecreaseQuality();
            downTimer = downDelay;
        }
        upTimer = upDelay;
    } else {
        downTimer = downDelay;
    }
}

void DynamicQuality::CheckUpQuality() {
    if (averageFPS > upFPS) {
        if (upTimer > 0.0f) upTimer -= Time::deltaTime();
        if (!(upTimer > 0.0f)) {
            IncreaseQuality();
            upTimer = upDelay;
            // Counts even when the level was already at the top and nothing changed.
            ++upCount;
        }
        downTimer = downDelay;
    } else {
        upTimer = upDelay;
    }
}

void DynamicQuality::IncreaseQuality() {
    if (static_cast<int>(quality) <= 2)
        SetQuality(static_cast<QUALITYLEVEL>(static_cast<int>(quality) + 1), false);
}

void DynamicQuality::DecreaseQuality() {
    if (static_cast<int>(quality) > 0)
        SetQuality(static_cast<QUALITYLEVEL>(static_cast<int>(quality) - 1), false);
}

void DynamicQuality::SetPreset(int index) {
    if (QualitySettings::GetQualityLevel() != index) QualitySettings::SetQualityLevel(index);
}

void DynamicQuality::SwitchPostProcessing(bool on) {
    PostProcessLayer* layer = postProcessLayer.get();
    if (layer && layer->enabled() != on) layer->SetEnabled(on);
}

// VERYLOW and LOW differ only in preset, LOW and MEDIUM only in buffer scale, MEDIUM and HIGH only
// in post effects. Without isForce, asking for the current level does nothing.
void DynamicQuality::SetQuality(QUALITYLEVEL n_quality, bool isForce) {
    if (n_quality == quality && !isForce) return;
    switch (n_quality) {
    case QUALITYLEVEL::VERYLOW:
    case QUALITYLEVEL::LOW:
    case QUALITYLEVEL::MEDIUM:
        SetPreset(n_quality == QUALITYLEVEL::VERYLOW ? kLowPreset : kHighPreset);
        SwitchPostProcessing(false);
        ScalableBufferManager::ResizeBuffers(
            n_quality == QUALITYLEVEL::MEDIUM ? defScreenScale : minScreenScale,
            n_quality == QUALITYLEVEL::MEDIUM ? defScreenScale : minScreenScale);
        break;
    case QUALITYLEVEL::HIGH:
        SetPreset(kHighPreset);
        SwitchPostProcessing(isPostEffectsEnable);
        ScalableBufferManager::ResizeBuffers(defScreenScale, defScreenScale);
        break;
    default: // LAST only bounds the list
        break;
    }
    quality = n_quality;
}

} // namespace aisle
