/*
 * Carries the main camera's posterise-and-outline values into the frame settings, with applied_
 * recording whether the previous call switched the filter on.
 */
#include "window/game_camera_filter.h"

#include "platform/camera.h"
#include "platform/image_filter.h"

#include <algorithm>
#include <cmath>

namespace aisle {

void GameCameraFilter::Apply(CameraFilterSettings& settings) {
    const Camera* camera = Camera::main();
    const ImageFilter* filter = camera ? ImageFilters::Of(*camera) : nullptr;
    if (!filter || filter->shader != ImageFilters::kPosterizeOutline) {
        if (applied_) settings.enabled = false;
        applied_ = false;
        return;
    }
    const Material& m = filter->material;
    settings.enabled = true;
    settings.maskTexture = m.texture;
    settings.weight = m.GetFloat("_Weight");
    settings.threshold = m.GetFloat("_Threshold");
    // Rounded to the nearest whole number, so 2.6 becomes 3; the lower bounds match those in the
    // composite shader.
    settings.thickness = std::max(1, static_cast<int>(std::lround(m.GetFloat("_Thickness"))));
    settings.colorCount = std::max(2, static_cast<int>(std::lround(m.GetFloat("_ColorCount"))));
    applied_ = true;
}

} // namespace aisle
