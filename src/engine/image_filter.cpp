/*
 * Pairs cameras with image filters in one function-static list, keyed by the camera's address and
 * holding bare pointers that it never deletes.
 */
#include "platform/image_filter.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace aisle {
namespace {

// A scene has a camera or two; a list beats a map.
std::vector<std::pair<const Camera*, const ImageFilter*>>& Filters() {
    static std::vector<std::pair<const Camera*, const ImageFilter*>> filters;
    return filters;
}

} // namespace

bool ImageFilters::ShaderExists(std::string_view name) {
    return name == kPosterizeOutline;
}

void ImageFilters::Set(const Camera& camera, const ImageFilter* filter) {
    auto& filters = Filters();
    // The old entry goes first, so a camera has at most one filter and passing null simply removes
    // it.
    std::erase_if(filters, [&](const auto& entry) { return entry.first == &camera; });
    if (filter) filters.emplace_back(&camera, filter);
}

const ImageFilter* ImageFilters::Of(const Camera& camera) {
    for (const auto& [owner, filter] : Filters())
        if (owner == &camera) return filter;
    return nullptr;
}

} // namespace aisle
