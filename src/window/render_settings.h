#pragma once
// How a frame is drawn: the quality preset, the shadow distance, the
// post-processing layer, the scale of the scene buffer and the camera's image
// filter. The window reads them every frame, so changing one takes effect on
// the next; what game code changes through platform/quality.h is copied in
// by SyncQuality.
#include "platform/color.h"
#include "platform/quality.h"

#include <array>
#include <glm/vec3.hpp>
#include <string>

namespace aisle {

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
    // Starts from the platform's settings as they are now.
    RenderSettings();

    int qualityPreset = 2;
    bool postProcessing = false; // colour grade and vignette
    float renderScale = 1.0f;    // the scene buffer's size over the screen's, upscaled when drawn
    float shadowDistance = 40.0f;
    CameraFilterSettings cameraFilter;

    // The one light: where it shines (the direction its rays travel), its
    // colour, and the ambient light from the sky above and the ground below.
    // Indoors the key light stands for the ceiling's lamps: high and a little
    // ahead, warm, over a bright cool ambient so faces turned from it still
    // read.
    glm::vec3 lightDirection{0.3f, -0.85f, 0.42f};
    Color lightColor{0.7f, 0.68f, 0.62f, 1.0f};
    Color ambientSky{0.6f, 0.63f, 0.68f, 1.0f};
    Color ambientGround{0.44f, 0.42f, 0.4f, 1.0f};
    Color clearColor{0.66f, 0.8f, 0.9f, 1.0f};

    const QualityPreset& preset() const;

    // Takes in what game code changed through the platform since the last
    // call: each value only when the platform's own changed, so settings made
    // here directly (by a test or a benchmark) hold until the game moves them.
    // The post-processing layer, when the camera has one, decides that flag.
    void SyncQuality(const PostProcessLayer* cameraLayer);

  private:
    struct Seen {
        unsigned version = 0;
        int preset = 0;
        float scale = 1.0f;
        float shadowDistance = 0.0f;
    } seen_;
};

} // namespace aisle
