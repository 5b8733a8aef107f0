#pragma once
// How a frame is drawn: the quality preset, the post-processing layer, the
// scale of the scene buffer and the camera's image filter. The window reads
// them every frame, so changing one takes effect on the next.
#include "platform/color.h"

#include <array>
#include <glm/vec3.hpp>
#include <string>

namespace aisle {

struct QualityPreset {
    const char* name;
    bool pixelLighting; // lighting per pixel, else per vertex
    bool specular;      // highlights from the light
    // Edges smoothed in the full-screen pass by following the picture's
    // contrast across them. It costs one pass, where multisampling would
    // shade every edge pixel four times: cheap on phones' tiled GPUs, far
    // from it on a software rasteriser.
    bool smoothEdges;
};

// Index 0 is the cheapest; the quality controller moves between 1 and 2.
inline constexpr std::array<QualityPreset, 3> kQualityPresets{{
    {"Fastest", false, false, false},
    {"Fast", true, false, false},
    {"Good", true, true, true},
}};

// The camera's full-screen filter: colours posterised to `colorCount` steps
// per channel and outlines where the brightness changes by more than
// `threshold` across `thickness` pixels, blended in by `weight` times the
// mask's red channel.
struct CameraFilterSettings {
    bool enabled = false;
    std::string maskTexture; // a texture name; empty applies the filter everywhere
    float weight = 1.0f;
    float threshold = 0.5f;
    int thickness = 1;
    int colorCount = 3;
};

struct RenderSettings {
    int qualityPreset = 2;
    bool postProcessing = false; // colour grade and vignette
    float renderScale = 1.0f;    // the scene buffer's size over the screen's, upscaled when drawn
    CameraFilterSettings cameraFilter;

    // The one light: where it shines (the direction its rays travel), its
    // colour, and the ambient light from the sky above and the ground below.
    glm::vec3 lightDirection{0.35f, -0.8f, 0.6f};
    Color lightColor{0.75f, 0.73f, 0.7f, 1.0f};
    Color ambientSky{0.5f, 0.52f, 0.56f, 1.0f};
    Color ambientGround{0.36f, 0.34f, 0.32f, 1.0f};
    Color clearColor{0.66f, 0.8f, 0.9f, 1.0f};

    const QualityPreset& preset() const;
};

} // namespace aisle
