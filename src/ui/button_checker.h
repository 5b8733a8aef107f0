#pragma once
// ButtonChecker: decides whether one of the map's feature buttons (the
// wardrobe, the box shop) is offered yet. From level 3 on both are; before
// that the wardrobe's button shows only when there are new clothes to see.
// A badge marks news: new clothes for the wardrobe, 100 money or more for
// the shop.
//
// Scene data, e.g.
//   { "type": "ButtonChecker", "buttonType": "SHOP", "button": "shopButton:Button",
//     "signText": "shopSign:Text", "imageNotification": "shopBadge" }
// The checker sits on an object that is shown with the button's panel (the
// panel itself), not on the button: it hides the button, and it decides
// again each time it is enabled.
#include "platform/reflect.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace aisle {

class Button;
class Text;

enum class BUTTONTYPE : int32_t { CLOTHES = 0, SHOP = 1 };

template <> struct EnumNames<BUTTONTYPE> {
    static constexpr std::array<std::string_view, 2> names{"CLOTHES", "SHOP"};
};

class ButtonChecker : public Component {
  public:
    static constexpr std::string_view kTypeName = "ButtonChecker";
    template <class F> static void Reflect(F& f) {
        f.data("buttonType", &ButtonChecker::buttonType)
            .data("button", &ButtonChecker::button)
            .data("signText", &ButtonChecker::signText)
            .data("imageNotification", &ButtonChecker::imageNotification)
            .state("isActive", &ButtonChecker::isActive);
    }

    // The level from which both buttons are offered.
    static constexpr int32_t kOpenAboveLevel = 2;
    // The wallet from which the shop's badge shows.
    static constexpr int32_t kShopBadgeMoney = 100;

    void Awake() override;
    void OnEnable() override;
    void Start() override;

    // Shows or hides the button and its badge for the player's progress now.
    void CheckButton();

    // ---- scene data ----
    BUTTONTYPE buttonType = BUTTONTYPE::CLOTHES;
    Ref<Button> button;
    Ref<Text> signText;
    Ref<GameObject> imageNotification;

    // ---- working state ----
    bool isActive = false;

  private:
    void Apply(bool active, bool badge);
};

} // namespace aisle
