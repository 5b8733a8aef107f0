/*
 * Collects a frame's draw items into one vertex array, cut into batches that each use one texture
 * and one shader mode, then uploads the array once and draws the batches in order. Order matters
 * because later items cover earlier ones, so batches are never sorted or merged across others.
 * Each Add method must call UseTexture before it appends vertices, as a batch is just a range of
 * that array.
 */
#include "window/ui_renderer.h"

#include "window/sprite_library.h"

#include <cmath>
#include <cstddef>

namespace aisle {

namespace {

// Maps pixels to clip space: on a screen 1920 wide, x = 960 becomes 0 and 1920 becomes 1. Both
// have y up, so nothing is flipped.
constexpr const char* kVertexShader = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// In coverage mode the texture's red channel only scales alpha and the colour comes from the
// vertex; otherwise texel and vertex colour are multiplied.
constexpr const char* kFragmentShader = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
uniform bool uCoverage;
out vec4 fragColor;
void main() {
    vec4 texel = texture(uTexture, vUv);
    fragColor = uCoverage ? vec4(vColor.rgb, vColor.a * texel.r) : vColor * texel;
}
)";

} // namespace

UiRenderer::UiRenderer(TextureCache& textures)
    : textures_(textures), program_(gl::LinkProgram("ui", kVertexShader, kFragmentShader)),
      vao_(gl::MakeVertexArray()), vbo_(gl::MakeBuffer()) {
    if (program_) {
        screenLoc_ = glGetUniformLocation(program_.id(), "uScreen");
        coverageLoc_ = glGetUniformLocation(program_.id(), "uCoverage");
        // glUniform1i writes to the program in use, so it must be bound first. The value stays
        // with the program, so the texture unit is set just once.
        glUseProgram(program_.id());
        glUniform1i(glGetUniformLocation(program_.id(), "uTexture"), 0);
    }
    glBindVertexArray(vao_.id());
    // The buffer has to be bound before the attribute pointers are set, because each pointer
    // records the buffer bound at that moment. Draw can later resize the storage, as the buffer's
    // name stays the same.
    glBindBuffer(GL_ARRAY_BUFFER, vbo_.id());
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex),
                          reinterpret_cast<const void*>(offsetof(UiVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex),
                          reinterpret_cast<const void*>(offsetof(UiVertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(UiVertex),
                          reinterpret_cast<const void*>(offsetof(UiVertex, color)));
    glBindVertexArray(0);
}

void UiRenderer::UseTexture(GLuint texture, bool coverage) {
    if (!batches_.empty()) {
        Batch& last = batches_.back();
        // The count is only known once the next batch is asked for, so it is settled here, and by
        // Draw for the last one.
        last.count = vertices_.size() - last.first;
        if (last.texture == texture && last.coverage == coverage) return;
        // Nothing was appended since the last call, for example for an image without area, so the
        // empty batch is reused for the new texture.
        if (last.count == 0) {
            last.texture = texture;
            last.coverage = coverage;
            return;
        }
    }
    batches_.push_back({texture, coverage, vertices_.size(), 0});
}

void UiRenderer::AddShadow(const UiDrawItem& item) {
    const TextureCache::Sprite& sprite = textures_.UiSprite(kShadowSprite);
    UseTexture(sprite.texture, false);
    UiDrawItem shadow;
    // Uses the item's full rectangle, even where preserveAspect makes the picture itself smaller.
    shadow.rect = ShadowRect(item.rect, kShadowSpread * item.scale);
    shadow.scale = item.scale;
    shadow.imageType = ImageType::Sliced;
    constexpr float kStrength = 0.32f;
    // The shadow fades with its item: an alpha of 0.5 gives 0.16.
    shadow.color = {0.0f, 0.0f, 0.0f, kStrength * item.color.a};
    const SpriteMetrics metrics{static_cast<float>(sprite.width), static_cast<float>(sprite.height),
                                sprite.border};
    AppendImage(vertices_, shadow, metrics, {});
}

void UiRenderer::AddImage(const UiDrawItem& item) {
    // Comes first so the shadow lies beneath its own image.
    if (item.shadow) AddShadow(item);
    if (item.sprite.empty()) {
        // A plain rectangle: the atlas's solid texel keeps it in the text's batch.
        UseTexture(atlas_.texture(), true);
        const glm::vec2 solid = atlas_.solidUv();
        SpriteMetrics metrics;
        // Both ends of the texture range are the same point, so every vertex samples the solid
        // texel. The default metrics have no border and an aspect of 1: a sliced item becomes a
        // plain quad, and preserveAspect yields a square.
        AppendImage(vertices_, item, metrics, {solid, solid});
        return;
    }
    const TextureCache::Sprite& sprite = textures_.UiSprite(item.sprite);
    UseTexture(sprite.texture, false);
    SpriteMetrics metrics{static_cast<float>(sprite.width), static_cast<float>(sprite.height), sprite.border};
    AppendImage(vertices_, item, metrics, {});
}

void UiRenderer::AddText(const UiDrawItem& item) {
    if (item.text.empty() || !(item.fontSize > 0.0f)) return;
    const Font& font = Font::Default();
    TextSettings settings;
    settings.fontSize = item.fontSize;
    settings.wrapWidth = item.wrap ? item.rect.width : 0.0f;
    settings.lineSpacing = item.lineSpacing;
    settings.align = HorizontalAlign(item.alignment);
    font.LayoutInto(item.text, settings, layout_, &glyphs_);
    const TextPlacement placement = PlaceText(item, layout_, font.LineHeight(item.fontSize));
    if (placement.visibleLines == 0) return;
    UseTexture(atlas_.texture(), true);
    // Scales the bitmap from the size it was made at to the size asked for: if 18 were quantized
    // to 20, a bitmap 10 wide would be drawn 9 wide.
    const float ratio = item.fontSize / GlyphAtlas::QuantizedSize(item.fontSize);
    size_t line = 0;
    for (const GlyphPlacement& g : glyphs_) {
        // Glyphs are matched to lines by their byte offset, which needs them in text order; the
        // break below relies on that too.
        while (line + 1 < layout_.lines.size() && g.byteOffset >= layout_.lines[line].end)
            ++line;
        if (line >= placement.visibleLines) break;
        const AtlasGlyph& a = atlas_.Glyph(g.codepoint, item.fontSize);
        // Nothing to draw, and skipping it shifts no neighbour because each pen position comes
        // from the layout.
        if (a.width == 0) continue;
        // Whole-pixel pens keep glyphs crisp; the bitmap keeps its own size.
        const float penX = std::round(placement.topLeft.x + g.x);
        // The layout measures y downwards from the block's top while the screen's y goes up, hence
        // the subtraction.
        const float penY = std::round(placement.topLeft.y - g.y);
        const float left = penX + static_cast<float>(a.xOffset) * ratio;
        const float top = penY - static_cast<float>(a.yOffset) * ratio;
        const Rect quad{left, top - static_cast<float>(a.height) * ratio, static_cast<float>(a.width) * ratio,
                        static_cast<float>(a.height) * ratio};
        // The bitmap's rows run downwards, so its top row goes at the quad's top.
        AppendQuad(vertices_, quad, {{a.uvMin.x, a.uvMax.y}, {a.uvMax.x, a.uvMin.y}}, item.color);
    }
}

void UiRenderer::Draw(const std::vector<UiDrawItem>& items, int screenWidth, int screenHeight) {
    if (!program_ || items.empty()) return;
    vertices_.clear();
    batches_.clear();
    for (const UiDrawItem& item : items) {
        // Skips the item's shadow as well.
        if (item.color.a <= 0.0f) continue;
        if (item.kind == UiDrawKind::Image)
            AddImage(item);
        else
            AddText(item);
    }
    if (!batches_.empty()) batches_.back().count = vertices_.size() - batches_.back().first;
    if (vertices_.empty()) return;

    glBindVertexArray(vao_.id());
    glBindBuffer(GL_ARRAY_BUFFER, vbo_.id());
    const size_t bytes = vertices_.size() * sizeof(UiVertex);
    if (bytes > vboCapacity_) {
        // Twice the need is reserved so that slowly growing interfaces don't reallocate each
        // frame. glBufferData only makes room here; the call after it fills in the vertices.
        vboCapacity_ = bytes * 2;
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vboCapacity_), nullptr, GL_DYNAMIC_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), vertices_.data());

    glViewport(0, 0, screenWidth, screenHeight);
    glDisable(GL_DEPTH_TEST);
    // Clockwise radial fills wind opposite to quads, so culling would drop one of them.
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha uses GL_ONE for the source so an opaque target stays opaque: 0.5 over 1 gives 0.5 +
    // 0.5 = 1, where GL_SRC_ALPHA would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(program_.id());
    glUniform2f(screenLoc_, static_cast<float>(screenWidth), static_cast<float>(screenHeight));
    glActiveTexture(GL_TEXTURE0);
    for (const Batch& batch : batches_) {
        if (batch.count == 0) continue;
        glBindTexture(GL_TEXTURE_2D, batch.texture);
        glUniform1i(coverageLoc_, batch.coverage ? 1 : 0);
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(batch.first), static_cast<GLsizei>(batch.count));
    }
    // Depth testing and culling are still off when this returns, so drawing that needs them must
    // enable them itself.
    glDisable(GL_BLEND);
    glBindVertexArray(0);
}

} // namespace aisle
