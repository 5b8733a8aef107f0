#pragma once
// Two switches of a store scene that change how its run is generated. A store
// without this component plays as if both were off.
#include "platform/reflect.h"

#include <string_view>

namespace aisle {

class CustomGameMode : public Component {
  public:
    static constexpr std::string_view kTypeName = "CustomGameMode";
    template <class F> static void Reflect(F& f) {
        f.data("isSingleItemGeneration", &CustomGameMode::isSingleItemGeneration)
            .data("isItemPacking", &CustomGameMode::isItemPacking);
    }

    // Every shopping-list task asks for exactly one piece.
    bool isSingleItemGeneration = false;
    // Products are packed in the cart.
    bool isItemPacking = false;

    // Registers as GamePlay::customGameMode.
    void Awake() override;
};

} // namespace aisle
