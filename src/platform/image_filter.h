#pragma once
// The hook on a camera's finished image: while a filter is set on the main
// camera, the backend draws the camera's picture through the filter's
// material on its way to the screen; without one the picture reaches the
// screen unchanged. A headless run has no picture and only keeps the setting.
#include "platform/renderer.h"

#include <string>
#include <string_view>

namespace aisle {

class Camera;

struct ImageFilter {
    std::string shader;
    // The shader's inputs: its mask is the material's texture ("_MaskTex"),
    // its numbers are float properties.
    Material material;
};

class ImageFilters {
  public:
    // Posterises the colours to "_ColorCount" steps and draws outlines where
    // the brightness changes by more than "_Threshold" across "_Thickness"
    // pixels, blended in by "_Weight" times the mask's red channel.
    static constexpr std::string_view kPosterizeOutline = "Aisle/PosterizeOutline";

    // Whether the backends know a filter shader of this name.
    static bool ShaderExists(std::string_view name);
    // Null takes the camera's filter away. The filter must outlive the
    // setting: its owner takes it away before it goes.
    static void Set(const Camera& camera, const ImageFilter* filter);
    static const ImageFilter* Of(const Camera& camera);
};

} // namespace aisle
