/*
 * Measures labels for layout and drawing, and remembers the results because measuring text again
 * for each query would be costly. Each query first calls Revalidate, which drops all results when
 * the text, font size or line spacing has changed. Height and best fit also depend on the room
 * given, so each keeps the room it was measured for and holds one result at a time.
 */
#include "platform/ui/text.h"

#include "engine/ui/rect_frame.h"
#include "platform/font.h"

namespace aisle {

void Text::Revalidate() const {
    if (cache_.filled && cache_.source == text && cache_.fontSize == fontSize &&
        cache_.lineSpacing == lineSpacing)
        return;
    cache_.filled = true;
    cache_.source =
        text; // reuses the buffer, so a label refreshed with texts of similar length stops allocating
    cache_.fontSize = fontSize;
    cache_.lineSpacing = lineSpacing;
    // A new input that affects measuring has to be compared and stored above, or stale sizes
    // survive its change.
    cache_.hasWidth = cache_.hasHeight = cache_.hasFit = false;
}

float Text::preferredWidth() const {
    Revalidate();
    if (!cache_.hasWidth) {
        const TextSettings settings{.fontSize = static_cast<float>(fontSize), .lineSpacing = lineSpacing};
        cache_.width = Font::Default().Measure(text, settings).width;
        cache_.hasWidth = true;
    }
    return cache_.width;
}

float Text::PreferredHeightForWidth(float width) const {
    Revalidate();
    // A label that does not wrap uses zero whatever the width, so resizing it does not cause a new
    // measurement.
    const float wrapWidth = wraps() ? width : 0.0f;
    if (!cache_.hasHeight || cache_.heightWrapWidth != wrapWidth) {
        const TextSettings settings{
            .fontSize = static_cast<float>(fontSize), .wrapWidth = wrapWidth, .lineSpacing = lineSpacing};
        cache_.height = Font::Default().Measure(text, settings).height;
        cache_.heightWrapWidth = wrapWidth;
        cache_.hasHeight = true;
    }
    return cache_.height;
}

float Text::preferredHeight() const {
    return PreferredHeightForWidth(rectSize().x);
}

int Text::FontSizeForBox(glm::vec2 box) const {
    if (!resizeTextForBestFit) return fontSize;
    Revalidate();
    // The best-fit inputs are compared here and not in Revalidate, so changing them leaves the
    // measured width and height valid.
    if (!cache_.hasFit || cache_.fitBox != box || cache_.fitMin != resizeTextMinSize ||
        cache_.fitMax != resizeTextMaxSize || cache_.fitWrap != wraps()) {
        cache_.fitSize = Font::Default().BestFitSize(text, box.x, box.y, resizeTextMinSize, resizeTextMaxSize,
                                                     wraps(), lineSpacing);
        cache_.fitBox = box;
        cache_.fitMin = resizeTextMinSize;
        cache_.fitMax = resizeTextMaxSize;
        cache_.fitWrap = wraps();
        cache_.hasFit = true;
    }
    return cache_.fitSize;
}

int Text::cachedFontSize() const {
    return FontSizeForBox(rectSize());
}

// Walks up the hierarchy on each call, even when the measurement it leads to is cached. Code that
// already knows the size can pass it to PreferredHeightForWidth or FontSizeForBox.
glm::vec2 Text::rectSize() const {
    return FrameOf(gameObject()).local.size();
}

} // namespace aisle
