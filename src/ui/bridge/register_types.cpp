#include "ui/bridge/register_types.h"

#include "core/core_hooks.h"
#include "platform/type_registration.h"
#include "ui/bridge/master_control.h"

namespace aisle {

void RegisterBridgeTypes() {
    RegisterStaticHolder("MasterControl", [](StaticHolderFields& f) {
        f.field("isInit", &MasterControl::isInit)
            .field("isInteractable", &MasterControl::isInteractable)
            .field("isLevelStarted", &MasterControl::isLevelStarted)
            .field("isLevelFinished", &MasterControl::isLevelFinished)
            .field("adsEveryLevel", &MasterControl::adsEveryLevel)
            .field("firstAdsLevel", &MasterControl::firstAdsLevel)
            .field("isReturnButtonActive", &MasterControl::isReturnButtonActive)
            .event("OnRewardEvent", &MasterControl::OnRewardEvent);
    });

    // The boot subscribes to the service's start-up and forwards it here; the
    // game core reports a quit run as lost through its scene-flow hook.
    BootHooks::Get().onInitSDK = &MasterControl::OnInitSDK;
    SceneFlowHooks::Get().gameFinished = &MasterControl::OnGameFinished;
}

} // namespace aisle
