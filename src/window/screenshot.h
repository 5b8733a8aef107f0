#pragma once
// Writing a frame to a PNG file.
#include <cstdint>
#include <string>
#include <vector>

namespace aisle {

// Writes RGBA pixels whose rows run from the bottom up (as GL reads them) as
// an upright, opaque PNG. False with `error` set when the file cannot be written.
bool WritePng(const std::string& file, int width, int height, const std::vector<uint8_t>& bottomUpRgba,
              std::string& error);

} // namespace aisle
