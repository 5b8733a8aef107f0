/*
 * Keeps one QualityState for the whole process behind the static quality and buffer-scale
 * services. Each setter brings its input into range, stores it and then raises version, even if
 * the value is unchanged. A reader that remembers the last version it saw can tell that something
 * was set.
 */
#include "platform/quality.h"
#include "engine/quality_state.h"

#include <algorithm>
#include <cmath>

namespace aisle {

namespace {
float ClampScale(float s) {
    // NaN would pass through std::clamp unchanged, so non-finite input falls back to full scale;
    // 0.02 becomes 0.1 and 3 becomes 1.
    return std::isfinite(s) ? std::clamp(s, 0.1f, 1.0f) : 1.0f;
}
} // namespace

QualityState& QualityData() {
    static QualityState state;
    return state;
}

void ResetQualityData() {
    // The version keeps growing, so a backend that copied the old settings sees the change.
    const unsigned version = QualityData().version;
    QualityData() = QualityState{};
    QualityData().version = version + 1;
}

int QualitySettings::GetQualityLevel() {
    return QualityData().presetIndex;
}

void QualitySettings::SetQualityLevel(int index) {
    QualityData().presetIndex = std::clamp(index, 0, presetCount() - 1);
    ++QualityData().version;
}

const QualityPreset& QualitySettings::preset() {
    return kQualityPresets[static_cast<size_t>(std::clamp(GetQualityLevel(), 0, presetCount() - 1))];
}

float QualitySettings::shadowDistance() {
    return QualityData().shadowDistance;
}

void QualitySettings::SetShadowDistance(float distance) {
    // Infinity and NaN both end up as 0, as negative distances do.
    QualityData().shadowDistance = std::isfinite(distance) ? std::max(distance, 0.0f) : 0.0f;
    ++QualityData().version;
}

unsigned QualitySettings::version() {
    return QualityData().version;
}

float ScalableBufferManager::widthScaleFactor() {
    return QualityData().widthScale;
}

float ScalableBufferManager::heightScaleFactor() {
    return QualityData().heightScale;
}

void ScalableBufferManager::ResizeBuffers(float widthScale, float heightScale) {
    QualityData().widthScale = ClampScale(widthScale);
    QualityData().heightScale = ClampScale(heightScale);
    ++QualityData().version;
}

} // namespace aisle
