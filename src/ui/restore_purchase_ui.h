#pragma once
// RestorePurchaseUI: the options panel's restore-purchases button and its
// message. A restore closes the options, shows "started" and asks the store
// through the bridge; the button is offered while the store can purchase,
// and its answer shows "complete", or "failed" and offers the
// button again. Each message stays 2 s. A second press while a restore runs
// or a message shows does nothing. What a restore brings back reaches
// ShopReal, which pays nothing it paid before.
//
// Scene data, e.g.
//   { "type": "RestorePurchaseUI", "restoreButton": "restoreButton:Button", "background": "restoreInfo",
//     "startText": "restoreStart", "completeText": "restoreComplete", "failText": "restoreFail" }
#include "platform/reflect.h"
#include "platform/ui/button.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace aisle {

enum class RESTOREIAPINFO : int32_t { START = 0, COMPLETE = 1, FAIL = 2 };

template <> struct EnumNames<RESTOREIAPINFO> {
    static constexpr std::array<std::string_view, 3> names{"START", "COMPLETE", "FAIL"};
};

class RestorePurchaseUI : public Component {
  public:
    static constexpr std::string_view kTypeName = "RestorePurchaseUI";
    template <class F> static void Reflect(F& f) {
        f.data("restoreButton", &RestorePurchaseUI::restoreButton)
            .data("background", &RestorePurchaseUI::background)
            .data("startText", &RestorePurchaseUI::startText)
            .data("completeText", &RestorePurchaseUI::completeText)
            .data("failText", &RestorePurchaseUI::failText)
            .state("activeText", &RestorePurchaseUI::activeText)
            .state("timer", &RestorePurchaseUI::timer)
            .state("isShowed", &RestorePurchaseUI::isShowed)
            .state("isInProgress", &RestorePurchaseUI::isInProgress)
            .state("isRestored", &RestorePurchaseUI::isRestored)
            .method("RestorePurchases", &RestorePurchaseUI::RestorePurchases);
    }

    static constexpr float kShowSeconds = 2.0f;

    void Start() override;
    void FixedUpdate() override;

    void RestorePurchases();
    void ShowInfo(RESTOREIAPINFO type);
    void ResultRestorePurchases(bool result);

    Ref<Button> restoreButton;
    Ref<GameObject> background;
    Ref<GameObject> startText;
    Ref<GameObject> completeText;
    Ref<GameObject> failText;

    Ref<GameObject> activeText; // the message on screen
    float timer = kShowSeconds;
    bool isShowed = false;
    bool isInProgress = false;
    bool isRestored = false; // a restore succeeded in this scene: not offered again
};

} // namespace aisle
