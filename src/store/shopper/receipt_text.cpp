/*
 * Fills, resizes and reads the labels of one receipt line. Every access by column goes through
 * Label, which turns a missing label into null, so writes to such a column do nothing and reads
 * give an empty view.
 */
#include "store/shopper/receipt_text.h"

#include <cmath>

namespace aisle {

namespace {
// Rounds to the nearest whole size, halves away from zero: 10 at 1.25 gives 12.5, so 13.
int Scaled(int size, float multiply) {
    return static_cast<int>(std::lround(static_cast<float>(size) * multiply));
}
} // namespace

void ReceiptText::Awake() {
    for (const Ref<Text>& label : textPro)
        if (label) label->text.clear();
}

Text* ReceiptText::Label(TEXTPLACE place) const {
    const auto i = static_cast<size_t>(place);
    return i < textPro.size() ? textPro[i].get() : nullptr;
}

void ReceiptText::SetText(TEXTPLACE place, const std::string& text) {
    if (Text* label = Label(place)) label->text = text;
}

void ReceiptText::SetTextAutoSize(TEXTPLACE place, bool isAuto) {
    if (Text* label = Label(place)) label->resizeTextForBestFit = isAuto;
}

void ReceiptText::SetTextSize(TEXTPLACE place, float multiply) {
    Text* label = Label(place);
    if (!label) return;
    // Scales the current size, so repeated calls multiply together.
    label->fontSize = Scaled(label->fontSize, multiply);
    // A best-fit label never grows past its ceiling, so that grows too.
    label->resizeTextMaxSize = Scaled(label->resizeTextMaxSize, multiply);
}

void ReceiptText::SetTextSize(float multiply) {
    for (size_t i = 0; i < kTextPlaceCount; ++i)
        SetTextSize(static_cast<TEXTPLACE>(i), multiply);
}

// The view points into the label's own string, so use it before that text changes.
std::string_view ReceiptText::GetText(TEXTPLACE place) const {
    const Text* label = Label(place);
    return label ? std::string_view(label->text) : std::string_view();
}

} // namespace aisle
