/*
 * Makes the map known to the rest of the program through one call, RegisterMapTypes. It registers
 * the component types, then the static fields that belong to no instance, then the callbacks
 * through which the core reaches the map without including its headers. The callbacks read the
 * map's static state when they are called, not when they are installed, so they can be set before
 * any map scene exists.
 */
#include "map/register_types.h"

#include "core/core_hooks.h"
#include "core/game_play.h"
#include "core/registry.h"
#include "core/save_registry.h"
#include "map/cloud_tracker.h"
#include "map/custom_input.h"
#include "map/destination_point.h"
#include "map/enter_shop_zone.h"
#include "map/event_zone.h"
#include "map/label_fit.h"
#include "map/lock_zone.h"
#include "map/map_npc.h"
#include "map/map_progress.h"
#include "map/map_way_points.h"
#include "map/npc_way_point.h"
#include "map/player_avatar.h"
#include "map/player_spawn_point.h"
#include "map/sub_levels.h"
#include "map/tutorial_map.h"
#include "map/unlock_progress.h"
#include "map/win_button.h"
#include "map/zone_progress_check.h"
#include "platform/animator.h"
#include "platform/camera.h"
#include "platform/navigation.h"
#include "platform/physics.h"
#include "platform/renderer.h"
#include "platform/type_registration.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace aisle {

namespace {

// Process-wide fields are registered by address under their holder's name, since no component
// instance owns them. OnMoneyUpdateEvent is not listed: in MapProgress it is only a reference to
// the event GamePlay owns.
void RegisterMapHolders() {
    RegisterStaticHolder("MapProgress", [](StaticHolderFields& f) {
        f.field("shopSave", &MapProgress::shopSave)
            .field("lockZoneSave", &MapProgress::lockZoneSave)
            .field("playShopSave", &MapProgress::playShopSave)
            .field("isLastShopWin", &MapProgress::isLastShopWin)
            .field("spawnPointPosition", &MapProgress::spawnPointPosition)
            .field("isNeedSave", &MapProgress::isNeedSave)
            .field("isDoOnce", &MapProgress::isDoOnce)
            .event("OnLevelWin", &MapProgress::OnLevelWin);
    });
    RegisterStaticHolder("CloudTracker",
                         [](StaticHolderFields& f) { f.field("isShowed", &CloudTracker::isShowed); });
    RegisterStaticHolder("WinButton", [](StaticHolderFields& f) { f.field("isUse", &WinButton::isUse); });
    RegisterStaticHolder("CustomInput", [](StaticHolderFields& f) {
        f.field("touch", &CustomInput::touch).field("mousePos", &CustomInput::mousePos);
    });
}

// The core reads the record of the shop being played without naming the map.
void InstallMapHooks() {
    // An empty result means no shop is being played, which differs from a shop whose play count is
    // 0.
    MapHooks::Get().playShopPlayCount = []() -> std::optional<int32_t> {
        if (!MapProgress::playShopSave) return std::nullopt;
        return MapProgress::playShopSave->playCount;
    };
    // The boot reads MapData.sav right after Data.sav.
    BootHooks::Get().mapDoOnce = &MapProgress::DoOnce;
    // Step 2 of every Game::SaveData: the live map into the records first,
    // while the map scene is loaded, then the file when forced or dirty.
    SaveRegistry::Add(SaveOrder::MapData, std::string(kMapDataFileName), [](bool isForce) {
        // Without a live map the lists keep what they last held, and that is what gets written.
        // UpdateSaveData rebuilds the lists even when the file is then not written; playShopSave
        // shares ownership of its record, so it stays valid through the rebuild.
        if (IsPresent(GamePlay::mapProgress)) GamePlay::mapProgress->UpdateSaveData();
        MapProgress::SaveMapData(isForce);
    });
}

} // namespace

// Each component shown here supplies a kTypeName, the name scene data gives as its type, and a
// Reflect that lists its fields. A new map component needs its own line here.
void RegisterMapTypes() {
    RegisterType<CloudTracker>();
    RegisterType<CustomInput>();
    RegisterType<LabelFit>();
    RegisterType<DestinationPoint>();
    RegisterType<EnterShopZone>();
    RegisterType<EventZone>();
    RegisterType<LockZone>();
    RegisterType<MapNPC>();
    RegisterType<MapProgress>();
    RegisterType<MapWayPoints>();
    RegisterType<NPCWayPoint>();
    RegisterType<PlayerAvatar>();
    RegisterType<PlayerSpawnPoint>();
    RegisterType<SubLevels>();
    RegisterType<TutorialMap>();
    RegisterType<UnlockProgress>();
    RegisterType<WinButton>();
    RegisterType<ZoneProgressCheck>();

    RegisterMapHolders();
    // Must have run before the boot looks for mapDoOnce, or it finds no map function to call and
    // the saved progress is not read at that point.
    InstallMapHooks();
}

} // namespace aisle
