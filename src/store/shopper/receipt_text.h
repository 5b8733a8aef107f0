#pragma once
// One line of the paper receipt: four labels, one per TEXTPLACE column. A
// line starts blank; the receipt fills it right after cloning it.
#include "platform/reflect.h"
#include "platform/ui/text.h"
#include "store/shopper/text_place.h"

#include <array>
#include <string>
#include <string_view>

namespace aisle {

class ReceiptText : public Component {
  public:
    static constexpr std::string_view kTypeName = "ReceiptText";
    template <class F> static void Reflect(F& f) { f.data("textPro", &ReceiptText::textPro); }

    // Empties all four labels, so a template's placeholder never shows.
    void Awake() override;

    void SetText(TEXTPLACE place, const std::string& text);
    // Switches the label's automatic font sizing.
    void SetTextAutoSize(TEXTPLACE place, bool isAuto);
    // Multiplies the label's font size (and its best-fit ceiling with it).
    void SetTextSize(TEXTPLACE place, float multiply);
    void SetTextSize(float multiply);

    // The label's text, empty when the column has no label.
    std::string_view GetText(TEXTPLACE place) const;
    Text* Label(TEXTPLACE place) const;

    // ---- template data ----
    std::array<Ref<Text>, kTextPlaceCount> textPro;
};

} // namespace aisle
