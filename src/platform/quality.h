#pragma once
// The engine's rendering quality, as game code sees it: a list of presets
// from cheapest to best, the one in use, how far from the camera shadows are
// drawn, the render-resolution scale of the scene buffer and the camera's
// post-processing layer. The window backend reads them every frame; headless
// runs keep them as plain state, so the quality logic runs the same there.
#include "platform/component.h"

#include <array>
#include <string_view>

namespace aisle {

// What a preset turns on. Shadows cost a depth pass from the light of
// `shadowMapSize` squared texels; each preset up also looks smoother.
struct QualityPreset {
    const char* name;
    bool pixelLighting;  // lighting per pixel, else per vertex
    bool specular;       // highlights from the light on glossy materials
    int shadowMapSize;   // 0: no shadows
    bool softShadows;    // shadow edges filtered over neighbouring texels
    bool ambientShadows; // the ambient light dims where the light is blocked nearby
    // Edges smoothed in the full-screen pass by following the picture's
    // contrast across them. It costs one pass, where multisampling would
    // shade every edge pixel four times: cheap on phones' tiled GPUs, far
    // from it on a software rasteriser.
    bool smoothEdges;
};

// Index 0 is the cheapest; the quality controller moves between 1 and 2.
inline constexpr std::array<QualityPreset, 3> kQualityPresets{{
    {"Fastest", false, false, 0, false, false, false},
    {"Fast", true, false, 1024, false, false, false},
    {"Good", true, true, 2048, true, true, true},
}};

class QualitySettings {
  public:
    static int presetCount() { return static_cast<int>(kQualityPresets.size()); }
    // The preset in use, an index into kQualityPresets; the engine starts on the best.
    static int GetQualityLevel();
    // Clamped to the presets there are.
    static void SetQualityLevel(int index);
    static const QualityPreset& preset();

    // Casters and receivers farther than this from the camera get no shadow;
    // a short distance keeps the shadow map's texels small.
    static float shadowDistance();
    static void SetShadowDistance(float distance); // negative and non-finite values read as 0

    // Grows on every change above, so a backend copies the settings only when they moved.
    static unsigned version();
};

// The size the scene is rendered at, over the screen's, in each direction;
// the picture is upscaled to the screen. Values are kept within 0.1 .. 1.
class ScalableBufferManager {
  public:
    static float widthScaleFactor();
    static float heightScaleFactor();
    static void ResizeBuffers(float widthScale, float heightScale);
};

// The camera's post-processing effect layer (a colour grade and a vignette):
// on while this component is enabled on the rendering camera's object.
class PostProcessLayer : public Component {
  public:
    static constexpr std::string_view kTypeName = "PostProcessLayer";
    template <class F> static void Reflect(F&) {}
};

} // namespace aisle
