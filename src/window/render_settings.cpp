#include "window/render_settings.h"

#include <algorithm>

namespace aisle {

const QualityPreset& RenderSettings::preset() const {
    const int last = static_cast<int>(kQualityPresets.size()) - 1;
    return kQualityPresets[static_cast<size_t>(std::clamp(qualityPreset, 0, last))];
}

} // namespace aisle
