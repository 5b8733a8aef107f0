#pragma once
// One whole frame on the GPU: the scene from the main camera into the scene
// buffer, the full-screen pass to the screen, then the interface on top at
// the screen's own resolution. Needs a current GL ES 3 context.
#include "platform/ui/draw_item.h"
#include "window/frame_pipeline.h"
#include "window/render_settings.h"
#include "window/scene_renderer.h"
#include "window/texture_cache.h"
#include "window/ui_renderer.h"

#include <cstdint>
#include <span>
#include <vector>

namespace aisle {

class GlRenderer {
  public:
    GlRenderer();

    // False when a shader failed to build (the log says which).
    bool ok() const;
    // Draws the current scene and interface into the default framebuffer;
    // `overlay` (the window's own readouts) goes on top of the interface.
    void Render(int screenWidth, int screenHeight, const RenderSettings& settings,
                std::span<const UiDrawItem> overlay = {});
    // The framebuffer's pixels as RGBA, rows from the bottom up as GL gives them.
    void ReadPixels(int width, int height, std::vector<uint8_t>& rgba) const;

    TextureCache& textures() { return textures_; }
    const SceneRenderer& scene() const { return scene_; }
    const FramePipeline& pipeline() const { return pipeline_; }
    const std::vector<UiDrawItem>& uiItems() const { return uiItems_; }

  private:
    TextureCache textures_;
    SceneRenderer scene_;
    FramePipeline pipeline_;
    UiRenderer ui_;
    std::vector<UiDrawItem> uiItems_; // reused every frame
};

} // namespace aisle
