#pragma once
// LockZone: a locked district of the world map. A barrier with a counter and
// a slider, a grey cover, and a hidden content of shop entrances, walkways and
// passers-by. Its tasks ask for wins in the stores behind given entrances;
// when they are all done the zone is ready, shows the place to walk into, and
// the avatar opens it by walking into its trigger volume: the barrier goes,
// the district's content shows, and the next zone's shops show again.
//
// Scene data, e.g.
//   { "type": "LockZone", "saveID": 0, "isLastZone": false,
//     "zoneTask": [ { "shopName": "Level6", "needValue": 2 } ],
//     "countText": "zone0Count", "progressSlider": "zone0Slider", "unlockView": "zone0Ready",
//     "unlockFX": "UnlockFX", "grayMaskObject": "zone0Mask",
//     "shopZone": ["shop7"], "wayPoints": ["zone0Walk1:NPCWayPoint"], "npc": ["zone0Walker1"] }
// The zone's object holds its own trigger volume (a trigger collider) and the
// barrier, counter and ready view; it is hidden once the zone is open, so the
// district's content (`shopZone`, `wayPoints`, `npc`) must lie outside it.
#include "map/lock_zone_save.h"
#include "platform/reflect.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace aisle {

class Collider;
class EnterShopZone;
class NPCWayPoint;
class Slider;
class Text;

class LockZone : public Component {
  public:
    static constexpr std::string_view kTypeName = "LockZone";
    template <class F> static void Reflect(F& f) {
        f.data("saveID", &LockZone::saveID)
            .data("isLastZone", &LockZone::isLastZone)
            .data("zoneTask", &LockZone::zoneTask)
            .data("countText", &LockZone::countText)
            .data("progressSlider", &LockZone::progressSlider)
            .data("unlockView", &LockZone::unlockView)
            .data("unlockFX", &LockZone::unlockFX)
            .data("grayMaskObject", &LockZone::grayMaskObject)
            .data("shopZone", &LockZone::shopZone)
            .data("wayPoints", &LockZone::wayPoints)
            .data("npc", &LockZone::npc)
            .state("isUnlocked", &LockZone::isUnlocked)
            .state("isReadyToUnlock", &LockZone::isReadyToUnlock)
            .state("currentValue", &LockZone::currentValue)
            .state("needValue", &LockZone::needValue)
            .state("isShowProgress", &LockZone::isShowProgress)
            .state("timer", &LockZone::timer)
            .state("targetFillProgress", &LockZone::targetFillProgress)
            .state("zoneCollider", &LockZone::zoneCollider);
    }

    // The effect appears this far above the ready view, this many times its size.
    static constexpr float kUnlockFXHeight = 1.5f;
    static constexpr float kUnlockFXScale = 8.0f;

    void Start() override;
    // The slider's fill animation.
    void FixedUpdate() override;
    // The avatar walks into a ready zone: it opens.
    void OnTriggerEnter(Collider& other) override;

    // Every task of that shop gains `value`, capped at what it needs; the
    // entrance of a task that is complete is hidden.
    void IncreaseValue(std::string_view shopName, int32_t value);
    // The first unfinished task gains `value`; nothing when all are complete.
    void IncreaseValue(int32_t value);
    // Opens the zone without its effect, all tasks complete.
    void ForceUnlock();
    void SetAllTaskComplete();
    // The slider back to empty, before the camera glides to the zone.
    void SetZeroProgress();
    // Fills the slider from empty to the zone's fraction in one second.
    void StartShowProgress();

    // ---- scene data ----
    int32_t saveID = 0;      // the key in MapData.sav; consecutive in unlock order
    bool isLastZone = false; // opening it shows every entrance of the map
    std::vector<ZoneTask> zoneTask;
    Ref<Text> countText; // counted and required wins, "2/3"
    Ref<Slider> progressSlider;
    Ref<GameObject> unlockView; // shown when ready: the place to walk into
    Template unlockFX;          // played on opening
    Ref<GameObject> grayMaskObject;
    std::vector<Ref<EnterShopZone>> shopZone; // the district's entrances
    std::vector<Ref<NPCWayPoint>> wayPoints;  // the district's crowd waypoints, closed while locked
    std::vector<Ref<GameObject>> npc;         // the district's passers-by

    // ---- working state ----
    bool isUnlocked = false;
    bool isReadyToUnlock = false;
    int32_t currentValue = 0; // sums over the tasks
    int32_t needValue = 0;
    bool isShowProgress = false;
    float timer = 0.0f;
    float targetFillProgress = 0.0f;
    Ref<Collider> zoneCollider; // taken when the zone starts

  private:
    void CheckToUnlockReady();
    void SetObjectsEnable(bool mode);
    void OnUnlock(bool isForce);
    void SetSlider(float value) const;
};

} // namespace aisle
