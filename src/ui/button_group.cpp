/*
 * Recolours a row of buttons by writing to their images, starting from each button's normal
 * colour, so repeated calls do not compound the dimming.
 */
#include "ui/button_group.h"

#include "platform/ui/button.h"
#include "platform/ui/image.h"

#include <cstddef>

namespace aisle {

namespace {
constexpr float kDimmedAlpha = 0.5f;
} // namespace

void ButtonGroup::HihtlightButton(int ID) {
    // The cast keeps the comparison signed; against an unsigned size, -1 would become huge and be
    // rejected.
    if (buttons.empty() || ID >= static_cast<int>(buttons.size())) return;
    Paint(ID, kDimmedAlpha);
}

void ButtonGroup::DisableButtonHihtlight() {
    // No index equals -1, so all images get the second argument.
    Paint(-1, 1.0f);
}

void ButtonGroup::Paint(int highlighted, float othersAlpha) {
    for (size_t i = 0; i < buttons.size(); ++i) {
        const Button* button = buttons[i].get();
        Image* image = button ? button->image() : nullptr;
        if (!image) continue;
        color = button->normalColor;
        color.a = static_cast<int>(i) == highlighted ? 1.0f : othersAlpha;
        image->color = color;
    }
}

} // namespace aisle
