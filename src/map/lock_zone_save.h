#pragma once
// A lock zone's tasks and the saved state of one zone, kept by MapProgress.
#include <cstdint>
#include <string>
#include <vector>

namespace aisle {

// One task of a lock zone: wins wanted in the store behind an entrance.
struct ZoneTask {
    template <class F> static void Reflect(F& f) {
        f.data("shopName", &ZoneTask::shopName)
            .data("currentValue", &ZoneTask::currentValue)
            .data("needValue", &ZoneTask::needValue);
    }

    std::string shopName;     // the levelName of the entrance whose store is to be won
    int32_t currentValue = 0; // wins counted, never above needValue once applied to a zone
    int32_t needValue = 0;    // wins required; scene data only, never saved
};

// The saved state of one lock zone. Its tasks carry shopName and
// currentValue only: what a task needs always comes from the scene.
struct LockZoneSave {
    template <class F> static void Reflect(F& f) {
        f.data("saveID", &LockZoneSave::saveID)
            .data("isUnlocked", &LockZoneSave::isUnlocked)
            .data("zoneTask", &LockZoneSave::zoneTask);
    }

    int32_t saveID = 0; // the key
    bool isUnlocked = false;
    std::vector<ZoneTask> zoneTask; // in the zone's task order
};

} // namespace aisle
