#pragma once
// LootBoxButton: the loot room's button for one rarity with its box count,
// dimmed while there is no box of that rarity. It shows the vault's count
// whenever it comes on screen, so the room is right however it was opened.
//
// Scene data: { "type": "LootBoxButton", "rarity": "MASS", "button": "boxButtonMass:Button",
//               "boxCountText": "boxCountMass:Text" }
#include "platform/color.h"
#include "platform/component.h"
#include "platform/reflect.h"
#include "wardrobe/clothes_library.h"

#include <cstdint>
#include <string_view>

namespace aisle {

class Button;
class Text;

class LootBoxButton : public Component {
  public:
    static constexpr std::string_view kTypeName = "LootBoxButton";
    template <class F> static void Reflect(F& f) {
        f.data("rarity", &LootBoxButton::rarity)
            .data("button", &LootBoxButton::button)
            .data("boxCountText", &LootBoxButton::boxCountText);
    }

    void Start() override;
    void OnEnable() override;
    void SetBoxCount(int32_t count);

    ITEMRARITY rarity = ITEMRARITY::MASS;
    Ref<Button> button;
    Ref<Text> boxCountText;

  private:
    Color color = Color::White(); // the button image's own colour
    bool hasColor = false;
};

} // namespace aisle
