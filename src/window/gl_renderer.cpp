/*
 * Drives a frame by running the scene, pipeline and interface stages in a fixed order, with one
 * texture cache behind them, and can copy the finished pixels back to memory.
 */
#include "window/gl_renderer.h"

#include "platform/camera.h"
#include "platform/ui/ui.h"

namespace aisle {

GlRenderer::GlRenderer() : scene_(textures_), ui_(textures_) {}

bool GlRenderer::ok() const {
    return scene_.ok() && pipeline_.ok() && ui_.ok();
}

void GlRenderer::Render(int screenWidth, int screenHeight, const RenderSettings& settings,
                        std::span<const UiDrawItem> overlay) {
    pipeline_.BeginScene(screenWidth, screenHeight, settings);
    // Without a main camera only the scene is skipped; the full-screen pass and interface still
    // run.
    if (const Camera* camera = Camera::main()) scene_.Render(*camera, settings);
    const CameraFilterSettings& filter = settings.cameraFilter;
    // The white texture stands in when the filter is off or names no mask.
    const GLuint mask = filter.enabled && !filter.maskTexture.empty() ? textures_.Surface(filter.maskTexture)
                                                                      : textures_.White();
    pipeline_.Finish(screenWidth, screenHeight, settings, mask);
    UI::CollectDrawItems(uiItems_);
    uiItems_.insert(uiItems_.end(), overlay.begin(), overlay.end());
    ui_.Draw(uiItems_, screenWidth, screenHeight);
    textures_.EndFrame();
}

void GlRenderer::ReadPixels(int width, int height, std::vector<uint8_t>& rgba) const {
    // Widening before multiplying keeps large sizes from overflowing int; 2 by 3 pixels need 24
    // bytes.
    rgba.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
}

} // namespace aisle
