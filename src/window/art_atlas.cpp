/*
 * Loads one image and a JSON index of square cells, then answers lookups by art name or product id
 * with either texture coordinates (Find) or a copy of the pixels (Cut). Load checks the whole cell
 * table before it takes over the image, and a reported failure leaves the tables empty, so lookups
 * then return false. Two copies of the image are kept: top-down for Cut and bottom-up for GL, and
 * Find flips v to match the second.
 */
#include "window/art_atlas.h"

#include "platform/log.h"

#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>
#include <utility>

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb_image.h>

namespace aisle {

// The last argument makes stb_image deliver four channels whatever the file holds, which the row
// size of width * 4 elsewhere depends on. A failed read returns an empty image, which Load reports
// by its zero size.
PixelImage ArtAtlas::Decode(const std::filesystem::path& imagePath) {
    int w = 0, h = 0, channels = 0;
    stbi_uc* pixels = stbi_load(imagePath.string().c_str(), &w, &h, &channels, 4);
    if (!pixels) return {};
    PixelImage image(w, h);
    std::memcpy(image.rgba.data(), pixels, image.rgba.size());
    stbi_image_free(pixels);
    return image;
}

void ArtAtlas::Load(const std::filesystem::path& imagePath, const std::filesystem::path& indexPath) {
    Load(Decode(imagePath), imagePath, indexPath);
}

void ArtAtlas::Load(PixelImage decoded, const std::filesystem::path& imagePath,
                    const std::filesystem::path& indexPath) {
    // Cleared before anything is read, so a failed reload does not leave the previous atlas
    // behind.
    cells_.clear();
    products_.clear();
    image_ = {};
    flipped_ = {};
    std::ifstream in(indexPath);
    if (!in) {
        Debug::LogWarning("No art atlas index at " + indexPath.string());
        return;
    }
    // With exceptions off, bad JSON yields a discarded value, which the is_object test below
    // rejects.
    const nlohmann::json index = nlohmann::json::parse(in, nullptr, false);
    // Copied out now because decoded is moved from before flipped_ is sized.
    const int w = decoded.width, h = decoded.height;
    const auto fail = [&](const std::string& why) {
        cells_.clear();
        products_.clear();
        Debug::LogWarning("Art atlas not loaded: " + why);
    };
    if (w <= 0 || h <= 0) return fail("cannot read " + imagePath.string());
    if (!index.is_object() || !index.value("cell", 0) || !index.contains("art") || !index["art"].is_object())
        return fail("damaged index " + indexPath.string());
    cell_ = index.value("cell", 0);
    padding_ = index.value("padding", 0);
    // Padding is taken off both sides, so a cell of 20 with padding 10 would have no picture left.
    if (cell_ <= 2 * padding_ || padding_ < 0) return fail("bad cell size in " + indexPath.string());
    for (const auto& [name, at] : index["art"].items()) {
        if (!at.is_array() || at.size() != 2 || !at[0].is_number_integer() || !at[1].is_number_integer())
            return fail("bad cell for " + name);
        const Cell c{at[0].get<int>(), at[1].get<int>()};
        // A cell may touch the far edge: in an image 100 wide with cells of 20, x = 80 fits and x
        // = 81 fails the load.
        if (c.x < 0 || c.y < 0 || c.x + cell_ > w || c.y + cell_ > h)
            return fail("cell outside the image: " + name);
        cells_.emplace(name, c);
    }
    // Products are optional, and one naming unknown art is skipped rather than failing the load.
    // Lookup dereferences the cell of a listed product without a check, so this filter must stay.
    if (index.contains("products") && index["products"].is_object())
        for (const auto& [product, art] : index["products"].items())
            if (art.is_string() && cells_.count(art.get<std::string>()))
                products_.emplace(product, art.get<std::string>());
    image_ = std::move(decoded);
    flipped_ = PixelImage(w, h);
    const size_t row = static_cast<size_t>(w) * 4;
    for (int y = 0; y < h; ++y)
        std::memcpy(flipped_.rgba.data() + static_cast<size_t>(h - 1 - y) * row,
                    image_.rgba.data() + static_cast<size_t>(y) * row, row);
}

const ArtAtlas::Cell* ArtAtlas::Lookup(std::string_view name) const {
    if (name.empty()) return nullptr;
    // Art names win over product ids when both match. The returned pointer lasts only until the
    // next Load clears the map.
    if (auto it = cells_.find(name); it != cells_.end()) return &it->second;
    if (auto it = products_.find(name); it != products_.end()) return &cells_.find(it->second)->second;
    return nullptr;
}

bool ArtAtlas::Find(std::string_view name, glm::vec4& uv) const {
    const Cell* c = Lookup(name);
    if (!c) return false;
    const float w = static_cast<float>(image_.width), h = static_cast<float>(image_.height);
    const float x0 = static_cast<float>(c->x + padding_), x1 = static_cast<float>(c->x + cell_ - padding_);
    const float y0 = static_cast<float>(c->y + padding_), y1 = static_cast<float>(c->y + cell_ - padding_);
    // In a 100x100 image with cells of 20 and padding 2, the cell at (20, 0) spans x 22 to 38 and
    // y 2 to 18, giving (0.22, 0.82, 0.38, 0.98). The lower edge y1 becomes the smaller v.
    uv = {x0 / w, 1.0f - y1 / h, x1 / w, 1.0f - y0 / h};
    return true;
}

bool ArtAtlas::Cut(std::string_view name, PixelImage& out) const {
    const Cell* c = Lookup(name);
    if (!c) return false;
    // The copy is the full cell, padding included, unlike the rectangle Find gives.
    out = PixelImage(cell_, cell_);
    const size_t row = static_cast<size_t>(cell_) * 4;
    for (int y = 0; y < cell_; ++y)
        std::memcpy(out.rgba.data() + static_cast<size_t>(y) * row,
                    image_.rgba.data() + (static_cast<size_t>(c->y + y) * static_cast<size_t>(image_.width) +
                                          static_cast<size_t>(c->x)) *
                                             4,
                    row);
    return true;
}

} // namespace aisle
