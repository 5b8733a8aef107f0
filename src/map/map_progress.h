#pragma once
// MapProgress: the world map's progress. For every shop entrance its shop
// level, experience and play count, for every lock zone whether it is open and
// how far its tasks have come. The progress lives in static lists that
// outlast scene loads and is stored in "MapData.sav" (map/map_data_file.h).
//
// The one component lives in the "WorldMap" scene and holds its entrances and
// zones. When the scene loads it copies the saved progress into them and
// credits the store run just won; before the player leaves for a store, and at
// every save of the game core, it copies their state back into the lists.
// It also carries two game-wide events: money changed and a store was won.
//
// Scene data, e.g.
//   { "type": "MapProgress", "shopZone": ["shop6", "shop7"], "lockZone": ["zone0", "zone1"] }
// `lockZone` lists the zones in unlock order. The scene's free box counter
// must come before this component's object, so that it is registered when
// this one subscribes it to OnLevelWin.
#include "core/game_play.h"
#include "map/map_data_file.h"
#include "platform/event.h"
#include "platform/reflect.h"

#include <glm/vec3.hpp>
#include <memory>
#include <string_view>
#include <vector>

namespace aisle {

class EnterShopZone;
class LockZone;

class MapProgress : public Component {
  public:
    static constexpr std::string_view kTypeName = "MapProgress";
    template <class F> static void Reflect(F& f) {
        f.data("shopZone", &MapProgress::shopZone).data("lockZone", &MapProgress::lockZone);
    }

    // ---- process-wide state ----
    // The progress in memory: one record per entrance and per zone.
    static inline ShopSaveList shopSave;
    static inline LockZoneSaveList lockZoneSave;
    // The record of the shop being played, or none. The store's result adds
    // to it in place; shared, because the lists may be rebuilt meanwhile.
    static inline std::shared_ptr<ShopSave> playShopSave;
    // The last store run was won and the map has not credited it yet.
    static inline bool isLastShopWin = false;
    // Where the avatar returns after a store run; zero after none.
    static inline glm::vec3 spawnPointPosition{0.0f};
    // MapData.sav must be written at the next unforced save.
    static inline bool isNeedSave = false;
    // MapData.sav has been read in this process.
    static inline bool isDoOnce = false;
    // Raised by whoever changes the player's money; the money labels and the
    // box shop listen. The event is the core's, which changes the money
    // (GamePlay::IncreaseGlobalMoney) and cannot name the map.
    static inline Event<>& OnMoneyUpdateEvent = GamePlay::OnMoneyUpdateEvent;
    // Raised once per won store run, at the next map load; the free box
    // counter listens.
    static inline Event<> OnLevelWin;

    // The first call of the process reads MapData.sav (unless Data.sav was of
    // another version) and sets up the device; later calls do nothing.
    static void DoOnce();
    // Appends the file's records to the lists; no file, nothing.
    static void LoadMapData();
    // Writes the lists when forced or dirty. A failed write keeps the flag.
    static void SaveMapData(bool isForce);
    // The record of `shopname` becomes the one played, and no win is pending;
    // a shop without a record is logged and plays none.
    static void SetPlayShopSave(std::string_view shopname);
    // The store run being played was won.
    static void SetShopWin() { isLastShopWin = true; }
    // A store entered without a record chosen on the map (the first run
    // starts in the store): the map's record of `levelName` becomes the one
    // played, or a new one at level 1 joins the map's records, so it is saved
    // and credited like any other.
    static ShopSave& AdoptShopSave(std::string_view levelName);

    // Registers, subscribes the free box counter, applies the saved progress
    // and credits a won run.
    void Awake() override;
    // Every money label shows the money.
    void Start() override;

    // Rebuilds both lists from the scene.
    void UpdateSaveData();
    // Writes the file straight from the scene, under SaveMapData's guard; the
    // lists are not touched.
    void SaveMapDataRef(bool isForce);

    // Shows or hides the first entrance of that store.
    void SetShopZoneVisible(std::string_view shopName, bool mode);
    void SetAllShopZoneVisible(bool mode);
    // Shows or hides the entrances of the unfinished tasks of the zones with that key.
    void SetLockZoneTaskVisible(int32_t lockSaveID, bool mode);
    // The first zone, in unlock order, that is not open; none when all are.
    LockZone* FindActiveZone() const;

    // ---- scene data ----
    std::vector<Ref<EnterShopZone>> shopZone;
    std::vector<Ref<LockZone>> lockZone; // in unlock order

  private:
    void ApplyLoadData();
    void CheckLastShopWin();
    // Puts a record's play count and progress on every entrance of its store.
    void ApplyShopSave(const ShopSave& record);
    ShopSaveList ShopSavesOfScene() const;
    LockZoneSaveList LockZoneSavesOfScene() const;
};

} // namespace aisle
