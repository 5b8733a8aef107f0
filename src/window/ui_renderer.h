#pragma once
// Draws the interface's draw items over the frame, in their order: images
// from generated sprites or as plain colour, and text from the glyph atlas
// laid out by the same font code the headless layout measures with.
#include "platform/font.h"
#include "platform/ui/draw_item.h"
#include "window/gl.h"
#include "window/glyph_atlas.h"
#include "window/texture_cache.h"
#include "window/ui_geometry.h"

#include <vector>

namespace aisle {

class UiRenderer {
  public:
    explicit UiRenderer(TextureCache& textures);

    bool ok() const { return static_cast<bool>(program_); }
    // Draws the items over whatever the framebuffer holds.
    void Draw(const std::vector<UiDrawItem>& items, int screenWidth, int screenHeight);

    GlyphAtlas& atlas() { return atlas_; }

  private:
    struct Batch {
        GLuint texture = 0;
        bool coverage = false; // the atlas: its red channel is coverage
        size_t first = 0, count = 0;
    };
    void AddImage(const UiDrawItem& item);
    void AddShadow(const UiDrawItem& item);
    void AddText(const UiDrawItem& item);
    // Continues the current batch when it uses the texture, else starts one.
    void UseTexture(GLuint texture, bool coverage);

    TextureCache& textures_;
    GlyphAtlas atlas_;
    gl::Program program_;
    GLint screenLoc_ = -1, coverageLoc_ = -1;
    gl::VertexArray vao_;
    gl::Buffer vbo_;
    size_t vboCapacity_ = 0;
    // Reused frame to frame, so drawing allocates nothing once they have grown.
    std::vector<UiVertex> vertices_;
    std::vector<Batch> batches_;
    TextLayout layout_;
    std::vector<GlyphPlacement> glyphs_;
};

} // namespace aisle
