/*
 * Copies the platform's quality values into the settings and remembers them in seen_. SyncQuality
 * compares the platform with that memory, not with the public fields, so a value set here directly
 * survives until the platform's own moves.
 */
#include "window/render_settings.h"

#include <algorithm>

namespace aisle {

// seen_ is declared last, so the fields it copies are already set.
RenderSettings::RenderSettings()
    : qualityPreset(QualitySettings::GetQualityLevel()),
      renderScale(ScalableBufferManager::widthScaleFactor()),
      shadowDistance(QualitySettings::shadowDistance()), seen_{QualitySettings::version(), qualityPreset,
                                                               renderScale, shadowDistance} {}

const QualityPreset& RenderSettings::preset() const {
    const int last = static_cast<int>(kQualityPresets.size()) - 1;
    // A level of -1 gives the first preset.
    return kQualityPresets[static_cast<size_t>(std::clamp(qualityPreset, 0, last))];
}

void RenderSettings::SyncQuality(const PostProcessLayer* cameraLayer) {
    // Copied before the version check, so it follows the layer on each call.
    if (cameraLayer) postProcessing = cameraLayer->enabled();
    if (QualitySettings::version() == seen_.version) return;
    seen_.version = QualitySettings::version();
    if (QualitySettings::GetQualityLevel() != seen_.preset)
        qualityPreset = seen_.preset = QualitySettings::GetQualityLevel();
    if (ScalableBufferManager::widthScaleFactor() != seen_.scale)
        renderScale = seen_.scale = ScalableBufferManager::widthScaleFactor();
    if (QualitySettings::shadowDistance() != seen_.shadowDistance)
        shadowDistance = seen_.shadowDistance = QualitySettings::shadowDistance();
}

} // namespace aisle
