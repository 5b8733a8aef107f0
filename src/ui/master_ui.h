#pragma once
// MasterUI: the store scene's menu controller. Declared here with the menu
// state the game core reads when the game is quit; the menu work completes
// the class in place.
#include "platform/reflect.h"
#include "ui/play_menu_enum.h"

#include <string_view>

namespace aisle {

class MasterUI : public Component {
public:
    static constexpr std::string_view kTypeName = "MasterUI";
    template <class F> static void Reflect(F& f) {
        f.data("buttonsPanel", &MasterUI::buttonsPanel).state("activeMenu", &MasterUI::activeMenu);
    }

    PlayMenuEnum GetActiveMenu() const { return activeMenu; }
    // Shows the store's button panel; the messenger calls it when the list is accepted.
    void ShowButtonPanel() {
        if (buttonsPanel) buttonsPanel->SetActive(true);
    }

    Ref<GameObject> buttonsPanel;

    PlayMenuEnum activeMenu = PlayMenuEnum::EMPTY;
};

} // namespace aisle
