#pragma once
// GL textures made on first use from the generated pictures: surfaces and
// product prints by name, interface sprites by name, and the label texts of
// renderers. Lookups by name do not allocate, so the render loop can ask
// every frame.
#include "window/art_atlas.h"
#include "window/gl.h"
#include "window/pixel_image.h"

#include <cstdint>
#include <filesystem>
#include <future>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace aisle {

class TextureCache {
  public:
    struct Sprite {
        GLuint texture = 0;
        int width = 0, height = 0;
        float border = 0.0f;
    };

    TextureCache();

    GLuint Surface(std::string_view name);
    const Sprite& UiSprite(std::string_view name);
    // The label texture for a text on an area of the given width over height.
    GLuint Label(std::string_view text, float aspect);
    // The products' pictures; interface sprites named like a picture are cut from it too.
    const ArtAtlas& art() {
        FinishArt();
        return art_;
    }
    GLuint ArtTexture() {
        FinishArt();
        return artTexture_ ? artTexture_.id() : white_.id();
    }
    // A plain white texel, for untextured draws through textured shaders.
    GLuint White() const { return white_.id(); }

    // Called once a frame: labels not used for a while are dropped, so
    // changing prices do not pile up textures.
    void EndFrame();
    size_t labelCount() const { return labelCount_; }

    static gl::Texture Upload(const PixelImage& image, bool repeat, bool mipmaps);

  private:
    struct LabelTexture {
        int aspectStep = 0; // the aspect in steps of 1/8, so near-equal areas share one
        gl::Texture texture;
        uint64_t lastUsed = 0;
    };
    struct SpriteTexture {
        gl::Texture texture;
        Sprite info;
    };

    // Waits for the atlas's picture, then reads its index and uploads it; once.
    void FinishArt();

    std::map<std::string, gl::Texture, std::less<>> surfaces_;
    std::map<std::string, SpriteTexture, std::less<>> sprites_;
    std::map<std::string, std::vector<LabelTexture>, std::less<>> labels_;
    gl::Texture white_;
    ArtAtlas art_;
    gl::Texture artTexture_;
    // The atlas's picture, decoded on a thread of its own from the start while
    // the renderer builds its meshes and shaders and the store loads.
    std::filesystem::path artIndex_;
    std::future<PixelImage> artDecoding_;
    uint64_t frame_ = 0;
    size_t labelCount_ = 0;
};

} // namespace aisle
