/*
 * Copies the frame into a second buffer with its rows in reverse order and encodes that, so the
 * caller's pixels stay untouched.
 */
#include "window/screenshot.h"

#include <cstring>
#include <filesystem>
#include <stb_image_write.h>

namespace aisle {

bool WritePng(const std::string& file, int width, int height, const std::vector<uint8_t>& bottomUpRgba,
              std::string& error) {
    // The casts come before the multiplication so a large frame cannot overflow int. A longer
    // buffer passes, and its extra bytes are never read.
    if (width <= 0 || height <= 0 ||
        bottomUpRgba.size() < static_cast<size_t>(width) * static_cast<size_t>(height) * 4) {
        error = "the frame is empty";
        return false;
    }
    const std::filesystem::path path(file);
    if (path.has_parent_path()) {
        std::error_code ec;
        // The error code overload doesn't throw on a filesystem error; a folder still missing
        // shows up as a failed write below.
        std::filesystem::create_directories(path.parent_path(), ec);
    }
    const size_t row = static_cast<size_t>(width) * 4;
    std::vector<uint8_t> upright(bottomUpRgba.size());
    for (int y = 0; y < height; ++y) {
        // With height 3, y = 0 copies source row 2 and y = 2 copies row 0.
        const uint8_t* source = bottomUpRgba.data() + static_cast<size_t>(height - 1 - y) * row;
        uint8_t* target = upright.data() + static_cast<size_t>(y) * row;
        std::memcpy(target, source, row);
        for (size_t x = 3; x < row; x += 4)
            target[x] = 255; // a screenshot has no see-through pixels
    }
    if (!stbi_write_png(file.c_str(), width, height, 4, upright.data(), static_cast<int>(row))) {
        error = "cannot write " + file;
        return false;
    }
    return true;
}

} // namespace aisle
