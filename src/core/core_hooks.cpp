#include "core/core_hooks.h"

namespace aisle {

// Function-local statics, so owners may install hooks from their own static
// initialisers whatever the order of initialisation.
BootHooks& BootHooks::Get() {
    static BootHooks hooks;
    return hooks;
}

SceneFlowHooks& SceneFlowHooks::Get() {
    static SceneFlowHooks hooks;
    return hooks;
}

} // namespace aisle
