#include "ui/menu_switch.h"

#include "platform/animator.h"
#include "platform/object.h"

namespace aisle {

void MenuSwitch::Switch() {
    Animator* a = animator.get();
    if (!a) return;
    isVisible = !isVisible;
    if (!a->gameObject().activeInHierarchy()) {
        // A hidden panel cannot play its show animation, so it stays hidden.
        isVisible = false;
        return;
    }
    a->Play(isVisible ? "Show" : "Hide");
}

} // namespace aisle
