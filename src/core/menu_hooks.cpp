/*
 * Each Get builds its hook set on first use, so installers and callers share one instance whatever
 * the start-up order.
 */
#include "core/menu_hooks.h"

namespace aisle {

StoreMenuHooks& StoreMenuHooks::Get() {
    static StoreMenuHooks hooks;
    return hooks;
}

MapMenuHooks& MapMenuHooks::Get() {
    static MapMenuHooks hooks;
    return hooks;
}

FreeBoxHooks& FreeBoxHooks::Get() {
    static FreeBoxHooks hooks;
    return hooks;
}

RewardFlowHooks& RewardFlowHooks::Get() {
    static RewardFlowHooks hooks;
    return hooks;
}

} // namespace aisle
