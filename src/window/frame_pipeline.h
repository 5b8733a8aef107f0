#pragma once
// The scene is drawn into a buffer of its own, `renderScale` times the
// screen's size, then brought to the screen in one full-screen pass that
// upscales it and applies, as asked, the camera filter, the edge smoothing
// of the quality preset and the post-processing layer. When none of those is
// asked for, the scene is drawn straight to the screen: a software
// rasteriser feels every full-screen pass.
#include "window/gl.h"
#include "window/render_settings.h"

#include <array>

namespace aisle {

class FramePipeline {
  public:
    FramePipeline();

    bool ok() const { return static_cast<bool>(composites_[kPost | kSameSize].program); }
    // Prepares this frame's target (the scene buffer is reallocated only
    // when its size changes), binds it, sets the viewport and clears it.
    void BeginScene(int screenWidth, int screenHeight, const RenderSettings& settings);
    // Brings the scene buffer to the screen framebuffer.
    void Finish(int screenWidth, int screenHeight, const RenderSettings& settings, GLuint maskTexture);

    int sceneWidth() const { return direct_ ? screenWidth_ : width_; }
    int sceneHeight() const { return direct_ ? screenHeight_ : height_; }
    // Whether this frame's scene went straight to the screen.
    bool direct() const { return direct_; }

  private:
    // The full-screen pass with the effects a frame asks for compiled in.
    // kSameSize: the scene buffer is the screen's size, so the pass reads
    // texels unfiltered: on a software rasteriser that is a fifth of the
    // pass's cost at 1080 x 1920.
    enum Effect : unsigned { kSmooth = 1, kFilter = 2, kPost = 4, kSameSize = 8 };
    struct Composite {
        gl::Program program;
        bool failed = false; // logged once, not retried every frame
        GLint texelLoc = -1, weightLoc = -1, thresholdLoc = -1, thicknessLoc = -1, colorCountLoc = -1;
    };
    void Allocate(int width, int height);
    // Links the combination on first use; null when it does not build.
    const Composite* Variant(unsigned effects);

    std::array<Composite, 16> composites_; // indexed by a set of Effect bits
    gl::VertexArray emptyVao_;             // the full-screen triangle comes from gl_VertexID
    gl::Framebuffer sceneFbo_;
    gl::Texture sceneColor_;
    gl::Renderbuffer sceneDepth_;
    int width_ = 0, height_ = 0;
    int screenWidth_ = 0, screenHeight_ = 0;
    bool direct_ = false;
};

} // namespace aisle
