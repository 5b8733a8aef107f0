#pragma once
// The products' pictures (assets/art/atlas.png, made by tools/artgen.py):
// one image holding every picture a store names, found by Twemoji code
// point ("1f34e") or by the id of a product that shows it ("apples"), so a
// shelf label and a list row draw the same art.
#include "window/pixel_image.h"

#include <filesystem>
#include <glm/vec4.hpp>
#include <map>
#include <string>
#include <string_view>

namespace aisle {

class ArtAtlas {
  public:
    // Reads the atlas and its index; a missing or damaged file leaves the
    // atlas empty (and says so in the log), so labels fall back to text.
    void Load(const std::filesystem::path& image, const std::filesystem::path& index);
    // The same in two steps: the picture decoded, which touches nothing
    // shared and may run on any thread (empty when it cannot be read), then
    // the index read and checked against it, on the thread that logs.
    static PixelImage Decode(const std::filesystem::path& image);
    void Load(PixelImage decoded, const std::filesystem::path& image, const std::filesystem::path& index);

    bool empty() const { return cells_.empty(); }
    // The picture's rectangle in the atlas's texture coordinates: u from the
    // left, v from the bottom (GL's), as (u0, v0, u1, v1). False when unknown.
    bool Find(std::string_view name, glm::vec4& uv) const;
    // The picture alone, rows top to bottom, for interface sprites.
    bool Cut(std::string_view name, PixelImage& out) const;
    // Rows bottom to top, as GL takes them.
    const PixelImage& flippedImage() const { return flipped_; }

  private:
    struct Cell {
        int x = 0, y = 0; // top-left corner, in pixels from the top
    };
    const Cell* Lookup(std::string_view name) const;

    PixelImage image_;
    PixelImage flipped_;
    int cell_ = 0, padding_ = 0;
    std::map<std::string, Cell, std::less<>> cells_;
    std::map<std::string, std::string, std::less<>> products_;
};

} // namespace aisle
