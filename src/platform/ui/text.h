#pragma once
// A text label. Its metrics come from the game's font (platform/font.h), so
// the sizes measured here are the sizes the renderer draws.
//
// Measurements are cached: asking again for the same text, size and
// rectangle costs a comparison, and assigning the text it already shows
// changes nothing, so labels may be refreshed every frame.
#include "platform/reflect.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text_anchor.h"

#include <array>
#include <glm/vec2.hpp>
#include <string>
#include <string_view>

namespace aisle {

enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

template <> struct EnumNames<HorizontalWrapMode> {
    static constexpr std::array<std::string_view, 2> names{"Wrap", "Overflow"};
};
template <> struct EnumNames<VerticalWrapMode> {
    static constexpr std::array<std::string_view, 2> names{"Truncate", "Overflow"};
};

class Text : public Graphic {
  public:
    static constexpr std::string_view kTypeName = "Text";
    template <class F> static void Reflect(F& f) {
        Graphic::Reflect(f);
        f.data("text", &Text::text)
            .data("fontSize", &Text::fontSize)
            .data("alignment", &Text::alignment)
            .data("horizontalOverflow", &Text::horizontalOverflow)
            .data("verticalOverflow", &Text::verticalOverflow)
            .data("lineSpacing", &Text::lineSpacing)
            .data("resizeTextForBestFit", &Text::resizeTextForBestFit)
            .data("resizeTextMinSize", &Text::resizeTextMinSize)
            .data("resizeTextMaxSize", &Text::resizeTextMaxSize);
    }

    std::string text;
    int fontSize = 40; // canvas units per em
    TextAnchor alignment = TextAnchor::UpperLeft;
    // Wrap breaks lines at the rectangle's width; Overflow only at '\n'.
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    // Truncate draws only the lines that fit in the rectangle's height.
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    float lineSpacing = 1.0f;
    // Draws at the largest size in [min, max] that fits the rectangle instead of fontSize.
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10;
    int resizeTextMaxSize = 40;

    // The room the text asks for at fontSize, in canvas units: the widest
    // line breaking only at '\n', and the height of the block when it wraps
    // at the rectangle's width (or only at '\n' with Overflow).
    float preferredWidth() const;
    float preferredHeight() const;
    // The height for a given rectangle width, for the layout pass, which
    // knows the width already.
    float PreferredHeightForWidth(float width) const;

    // The size the text is drawn at: the best fit for its rectangle when
    // resizeTextForBestFit is set, otherwise fontSize.
    int cachedFontSize() const;
    // The same for a rectangle of the given size in canvas units.
    int FontSizeForBox(glm::vec2 box) const;

  private:
    // Each entry remembers what it was measured with; all of them are
    // dropped when the text, size or spacing differ from `source`.
    struct MeasureCache {
        bool filled = false;
        std::string source; // the text measured, so writes to `text` are seen
        int fontSize = 0;
        float lineSpacing = 0.0f;
        bool hasWidth = false;
        float width = 0.0f;
        bool hasHeight = false;
        float heightWrapWidth = 0.0f;
        float height = 0.0f;
        bool hasFit = false;
        glm::vec2 fitBox{0.0f};
        int fitMin = 0, fitMax = 0;
        bool fitWrap = false;
        int fitSize = 0;
    };
    void Revalidate() const;
    bool wraps() const { return horizontalOverflow == HorizontalWrapMode::Wrap; }
    glm::vec2 rectSize() const;

    mutable MeasureCache cache_;
};

} // namespace aisle
