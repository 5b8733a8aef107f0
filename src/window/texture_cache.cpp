/*
 * Turns names and label texts into GL textures on first request and hands back the cached ones
 * afterwards. Surfaces and sprites stay for the cache's lifetime, while labels are stamped with
 * the frame counter on each request and swept by EndFrame. The atlas picture decodes apart from GL
 * work, and its upload waits for the first call that needs it. A GL context must be current from
 * construction on.
 */
#include "window/texture_cache.h"

#include "engine/runtime.h"
#include "window/sprite_library.h"
#include "window/texture_library.h"

#include <cmath>
#include <cstring>

namespace aisle {

namespace {
// Labels unused for this many frames are let go.
constexpr uint64_t kLabelLifetimeFrames = 600;
// The art decodes beside the first frames where there are threads; a page
// built without them (the browser's) decodes it where it is first drawn.
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
constexpr std::launch kArtDecoding = std::launch::deferred;
#else
constexpr std::launch kArtDecoding = std::launch::async;
#endif
} // namespace

TextureCache::TextureCache() {
    const uint8_t white[4] = {255, 255, 255, 255};
    white_ = gl::MakeRgbaTexture(1, 1, white, GL_REPEAT, false);
    artIndex_ = Runtime::Get().FindAsset("art", "atlas");
    // With no index found the future stays invalid, so FinishArt returns at once and ArtTexture
    // falls back to the white texel.
    if (!artIndex_.empty())
        artDecoding_ = std::async(kArtDecoding, &ArtAtlas::Decode,
                                  std::filesystem::path(artIndex_).replace_extension(".png"));
}

void TextureCache::FinishArt() {
    // get() below leaves the future invalid, so this test also makes every later call return here.
    if (!artDecoding_.valid()) return;
    art_.Load(artDecoding_.get(), std::filesystem::path(artIndex_).replace_extension(".png"), artIndex_);
    if (!art_.empty()) {
        const PixelImage& image = art_.flippedImage();
        // Uploaded directly, not through Upload, because these rows are already flipped.
        artTexture_ =
            gl::MakeRgbaTexture(image.width, image.height, image.rgba.data(), GL_CLAMP_TO_EDGE, true);
    }
}

gl::Texture TextureCache::Upload(const PixelImage& image, bool repeat, bool mipmaps) {
    // Pictures are drawn top row first; GL's first row is at v = 0, the bottom.
    std::vector<uint8_t> flipped(image.rgba.size());
    const size_t row = static_cast<size_t>(image.width) * 4;
    for (int y = 0; y < image.height; ++y)
        std::memcpy(flipped.data() + static_cast<size_t>(image.height - 1 - y) * row,
                    image.rgba.data() + static_cast<size_t>(y) * row, row);
    return gl::MakeRgbaTexture(image.width, image.height, flipped.data(),
                               repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE, mipmaps);
}

GLuint TextureCache::Surface(std::string_view name) {
    if (auto it = surfaces_.find(name); it != surfaces_.end()) return it->second.id();
    const SurfaceImage surface = GenerateSurface(name);
    return surfaces_.emplace(std::string(name), Upload(surface.image, surface.repeat, true))
        .first->second.id();
}

const TextureCache::Sprite& TextureCache::UiSprite(std::string_view name) {
    if (auto it = sprites_.find(name); it != sprites_.end()) return it->second.info;
    SpriteImage sprite;
    // A map task names the product it asks for ("task_apples"): its art is the product's.
    constexpr std::string_view kTaskPrefix = "task_";
    const std::string_view artName = name.starts_with(kTaskPrefix) ? name.substr(kTaskPrefix.size()) : name;
    FinishArt();
    // The fallback takes the full name, prefix included, unlike the atlas lookup.
    if (!art_.Cut(artName, sprite.image)) sprite = GenerateSprite(name);
    SpriteTexture entry;
    entry.texture = Upload(sprite.image, false, false);
    entry.info = {entry.texture.id(), sprite.image.width, sprite.image.height, sprite.border};
    // Map nodes do not move on insertion and no sprite is erased, so the returned reference stays
    // good as the cache grows.
    return sprites_.emplace(std::string(name), std::move(entry)).first->second.info;
}

GLuint TextureCache::Label(std::string_view text, float aspect) {
    // An aspect of 1.3 gives 10.4, so step 10, and is drawn at 1.25; NaN or infinity counts as
    // square, step 8.
    const int step = std::isfinite(aspect) ? static_cast<int>(std::lround(aspect * 8.0f)) : 8;
    auto it = labels_.find(text);
    if (it == labels_.end()) it = labels_.emplace(std::string(text), std::vector<LabelTexture>{}).first;
    for (LabelTexture& label : it->second) {
        if (label.aspectStep != step) continue;
        label.lastUsed = frame_;
        return label.texture.id();
    }
    LabelTexture label;
    label.aspectStep = step;
    label.texture = Upload(GenerateLabel(text, static_cast<float>(step) / 8.0f), false, true);
    label.lastUsed = frame_;
    ++labelCount_;
    it->second.push_back(std::move(label));
    return it->second.back().texture.id();
}

void TextureCache::EndFrame() {
    ++frame_;
    if (frame_ % 60 != 0) return; // a sweep a second is plenty
    for (auto it = labels_.begin(); it != labels_.end();) {
        auto& list = it->second;
        const size_t before = list.size();
        // A label last used in frame 10 survives the sweep at 600 (age 590) and goes at 660 (age
        // 650). Its id dies with it, so callers ask again each frame rather than keep it.
        std::erase_if(list,
                      [&](const LabelTexture& l) { return frame_ - l.lastUsed > kLabelLifetimeFrames; });
        labelCount_ -= before - list.size();
        // A text with no textures left loses its key too; erase returns the next entry, which
        // keeps the loop valid.
        it = list.empty() ? labels_.erase(it) : std::next(it);
    }
}

} // namespace aisle
