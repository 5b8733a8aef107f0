#include "core/core_hooks.h"

namespace aisle {

// Function-local statics, made the first time an owner's registration
// function (see RegisterGame) installs a hook or a test swaps one in.
BootHooks& BootHooks::Get() {
    static BootHooks hooks;
    return hooks;
}

SceneFlowHooks& SceneFlowHooks::Get() {
    static SceneFlowHooks hooks;
    return hooks;
}

MapHooks& MapHooks::Get() {
    static MapHooks hooks;
    return hooks;
}

StoreHooks& StoreHooks::Get() {
    static StoreHooks hooks;
    return hooks;
}

WardrobeHooks& WardrobeHooks::Get() {
    static WardrobeHooks hooks;
    return hooks;
}

CohortHooks& CohortHooks::Get() {
    static CohortHooks hooks;
    return hooks;
}

} // namespace aisle
