#include "map/map_progress.h"

#include "core/game.h"
#include "core/game_play.h"
#include "core/menu_hooks.h"
#include "core/registry.h"
#include "core/save_file.h"
#include "map/enter_shop_zone.h"
#include "map/lock_zone.h"
#include "platform/application.h"
#include "platform/log.h"

#include <algorithm>

namespace aisle {

void MapProgress::DoOnce() {
    if (isDoOnce) return;
    isDoOnce = true;
    // Data.sav of another version describes another version's map too.
    if (!Game::isWipeSave) LoadMapData();
    Application::SetTargetFrameRate(60);
    Screen::SetSleepTimeout(Screen::kNeverSleep);
}

void MapProgress::LoadMapData() {
    auto reader = SaveReader::Open(SaveFilePath(kMapDataFileName));
    if (!reader) return;
    ReadMapData(*reader, shopSave, lockZoneSave);
}

namespace {

// The guard of both writers: forced or dirty, and the flag is taken.
bool TakeSaveTurn(bool isForce) {
    if (!isForce && !MapProgress::isNeedSave) return false;
    MapProgress::isNeedSave = false;
    return true;
}

void WriteFile(const ShopSaveList& shops, const LockZoneSaveList& zones) {
    SaveWriter writer;
    WriteMapData(writer, shops, zones);
    // A failed write (logged) leaves the progress dirty, so the next save tries again.
    if (!writer.Commit(SaveFilePath(kMapDataFileName))) MapProgress::isNeedSave = true;
}

// The first record of that store, or none.
std::shared_ptr<ShopSave> FirstShopSave(std::string_view levelName) {
    for (const auto& record : MapProgress::shopSave)
        if (record->levelName == levelName) return record;
    return nullptr;
}

} // namespace

void MapProgress::SaveMapData(bool isForce) {
    if (TakeSaveTurn(isForce)) WriteFile(shopSave, lockZoneSave);
}

void MapProgress::SaveMapDataRef(bool isForce) {
    if (TakeSaveTurn(isForce)) WriteFile(ShopSavesOfScene(), LockZoneSavesOfScene());
}

void MapProgress::SetPlayShopSave(std::string_view shopname) {
    isLastShopWin = false;
    playShopSave = FirstShopSave(shopname);
    // The store then makes a record of its own when its result books the run.
    if (!playShopSave) Debug::LogError("Error: ShopSave not exists!");
}

ShopSave& MapProgress::AdoptShopSave(std::string_view levelName) {
    // A store started without the boot (a test, the driver) reads the map's
    // file first, so its save cannot replace the file with this one record.
    DoOnce();
    if (!playShopSave) playShopSave = FirstShopSave(levelName);
    if (!playShopSave) {
        playShopSave = std::make_shared<ShopSave>(ShopSave{std::string(levelName), 0, 0, 1});
        shopSave.push_back(playShopSave);
    }
    return *playShopSave;
}

// ---- the scene ----

void MapProgress::Awake() {
    GamePlay::mapProgress = this;
    if (IsPresent(GamePlay::freeBoxCounter)) {
        // Tied to the counter, so the listener goes with its scene.
        const Entity* counter = detail::Slots().Get(GamePlay::freeBoxCounter.handle());
        OnLevelWin.AddListener(counter, [] {
            auto& onWinLevel = FreeBoxHooks::Get().onWinLevel;
            if (onWinLevel && IsPresent(GamePlay::freeBoxCounter)) onWinLevel();
        });
    }
    DoOnce();
    ApplyLoadData();
    CheckLastShopWin();
}

void MapProgress::Start() {
    OnMoneyUpdateEvent.Invoke();
}

void MapProgress::ApplyShopSave(const ShopSave& record) {
    for (const Ref<EnterShopZone>& zone : shopZone) {
        EnterShopZone* entrance = zone.get();
        if (!entrance || entrance->levelName != record.levelName) continue;
        entrance->SetPlayCount(record.playCount);
        entrance->SetProgress(record.level, record.exp);
    }
}

void MapProgress::ApplyLoadData() {
    for (const auto& record : shopSave)
        ApplyShopSave(*record);
    for (const LockZoneSave& record : lockZoneSave) {
        for (const Ref<LockZone>& ref : lockZone) {
            LockZone* zone = ref.get();
            if (!zone || zone->saveID != record.saveID) continue;
            if (record.isUnlocked) {
                // Opened before: no effect, and only once however often it is listed.
                if (!zone->isUnlocked) zone->ForceUnlock();
            } else {
                for (const ZoneTask& task : record.zoneTask)
                    zone->IncreaseValue(task.shopName, task.currentValue);
            }
        }
    }
}

void MapProgress::CheckLastShopWin() {
    if (!isLastShopWin) return;
    OnLevelWin.Invoke();
    isLastShopWin = false;
    if (!playShopSave) return; // nothing to credit the zone with
    ApplyShopSave(*playShopSave);
    isNeedSave = true;

    LockZone* active = FindActiveZone();
    if (!active) return;
    // One step per task that names the store, as each call advances every such task.
    const std::string levelName = playShopSave->levelName;
    const auto steps = std::count_if(active->zoneTask.begin(), active->zoneTask.end(),
                                     [&](const ZoneTask& task) { return task.shopName == levelName; });
    for (auto i = steps; i > 0; --i)
        active->IncreaseValue(levelName, 1);
}

ShopSaveList MapProgress::ShopSavesOfScene() const {
    // One record per store, however many entrances lead into it: the store
    // books a run on the first record of its name, and a second record
    // would bring the entrances back to where they were at the next load.
    ShopSaveList shops;
    for (const Ref<EnterShopZone>& zone : shopZone) {
        const EnterShopZone* entrance = zone.get();
        if (!entrance) continue;
        const ShopSave record{entrance->levelName, entrance->playCount, entrance->exp, entrance->level};
        if (ShopSave* same = FindShopSave(shops, record.levelName))
            MergeShopSave(*same, record);
        else
            shops.push_back(std::make_shared<ShopSave>(record));
    }
    return shops;
}

LockZoneSaveList MapProgress::LockZoneSavesOfScene() const {
    LockZoneSaveList zones;
    for (const Ref<LockZone>& ref : lockZone) {
        const LockZone* zone = ref.get();
        if (!zone) continue;
        LockZoneSave& record = zones.emplace_back();
        record.saveID = zone->saveID;
        record.isUnlocked = zone->isUnlocked;
        for (const ZoneTask& task : zone->zoneTask)
            record.zoneTask.push_back(ZoneTask{task.shopName, task.currentValue, 0});
    }
    return zones;
}

void MapProgress::UpdateSaveData() {
    shopSave = ShopSavesOfScene();
    lockZoneSave = LockZoneSavesOfScene();
}

// ---- visibility ----

void MapProgress::SetShopZoneVisible(std::string_view shopName, bool mode) {
    for (const Ref<EnterShopZone>& zone : shopZone) {
        EnterShopZone* entrance = zone.get();
        if (!entrance || entrance->levelName != shopName) continue;
        entrance->gameObject().SetActive(mode);
        return; // a second entrance of the same store is left alone
    }
}

void MapProgress::SetAllShopZoneVisible(bool mode) {
    for (const Ref<EnterShopZone>& zone : shopZone)
        if (EnterShopZone* entrance = zone.get()) entrance->gameObject().SetActive(mode);
}

void MapProgress::SetLockZoneTaskVisible(int32_t lockSaveID, bool mode) {
    for (const Ref<LockZone>& ref : lockZone) {
        LockZone* zone = ref.get();
        if (!zone || zone->saveID != lockSaveID) continue;
        for (const ZoneTask& task : zone->zoneTask)
            if (task.currentValue < task.needValue) SetShopZoneVisible(task.shopName, mode);
    }
}

LockZone* MapProgress::FindActiveZone() const {
    for (const Ref<LockZone>& ref : lockZone)
        if (LockZone* zone = ref.get(); zone && !zone->isUnlocked) return zone;
    return nullptr;
}

} // namespace aisle
