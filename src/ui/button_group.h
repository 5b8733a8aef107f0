#pragma once
// ButtonGroup: a row of buttons of which one is highlighted, the others dimmed
// to half their alpha (the tabs of a panel).
//
// Scene data, e.g. { "type": "ButtonGroup", "buttons": ["tab0:Button", "tab1:Button"] }
#include "platform/color.h"
#include "platform/reflect.h"

#include <string_view>
#include <vector>

namespace aisle {

class Button;

class ButtonGroup : public Component {
  public:
    static constexpr std::string_view kTypeName = "ButtonGroup";
    template <class F> static void Reflect(F& f) {
        f.data("buttons", &ButtonGroup::buttons)
            .state("color", &ButtonGroup::color)
            .method("HihtlightButton", &ButtonGroup::HihtlightButton)
            .method("DisableButtonHihtlight", &ButtonGroup::DisableButtonHihtlight);
    }

    // Full alpha for the button at ID, half for the rest; an ID past the row
    // changes nothing, and a negative one dims the whole row.
    void HihtlightButton(int ID);
    // Every button back to full alpha.
    void DisableButtonHihtlight();

    // ---- scene data ----
    std::vector<Ref<Button>> buttons;

    // ---- working state ----
    Color color = Color::White(); // the colour being written

  private:
    // The button's normal colour, at full alpha for `highlighted` and at
    // `othersAlpha` for every other one.
    void Paint(int highlighted, float othersAlpha);
};

} // namespace aisle
