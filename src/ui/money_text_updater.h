#pragma once
// MoneyTextUpdater: a label showing the player's wallet as a whole number and
// "$". It refreshes whenever the money-changed event is raised.
//
// Scene data, e.g. { "type": "MoneyTextUpdater", "moneyText": "label:Text" }
#include "platform/reflect.h"

#include <string_view>

namespace aisle {

class Text;

class MoneyTextUpdater : public Component {
  public:
    static constexpr std::string_view kTypeName = "MoneyTextUpdater";
    template <class F> static void Reflect(F& f) { f.data("moneyText", &MoneyTextUpdater::moneyText); }

    void Awake() override;
    void Start() override;

    void UpdateMoneyText();

    // ---- scene data ----
    Ref<Text> moneyText;
};

} // namespace aisle
