#include "map/lock_zone.h"

#include "core/game_play.h"
#include "core/registry.h"
#include "map/avatar_contact.h"
#include "map/enter_shop_zone.h"
#include "map/map_progress.h"
#include "map/npc_way_point.h"
#include "map/win_button.h"
#include "platform/navigation.h"
#include "platform/physics.h"
#include "platform/scene.h"
#include "platform/time.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

namespace aisle {
namespace {

void SetShown(const Ref<GameObject>& object, bool shown) {
    if (GameObject* go = object.get()) go->SetActive(shown);
}

MapProgress* Map() {
    return GamePlay::mapProgress.get();
}

// Sums and additions of task values stay inside int32 whatever a scene or a
// damaged save holds.
int32_t Saturate(int64_t value) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

} // namespace

void LockZone::Start() {
    // The trigger volume, should the zone's object also hold a solid barrier.
    std::vector<Collider*> colliders;
    gameObject().GetComponents(colliders);
    auto volume =
        std::find_if(colliders.begin(), colliders.end(), [](const Collider* c) { return c->isTrigger; });
    zoneCollider = volume != colliders.end() ? *volume : nullptr;
    SetShown(grayMaskObject, true);
    SetShown(unlockView, false);
    if (isUnlocked) {
        gameObject().SetActive(false);
        return;
    }
    CheckToUnlockReady();
    SetObjectsEnable(false);
}

void LockZone::FixedUpdate() {
    if (!isShowProgress) return;
    if (timer < 1.0f) {
        timer += Time::fixedDeltaTime;
        SetSlider(std::clamp(timer, 0.0f, 1.0f) * targetFillProgress);
    } else {
        isShowProgress = false;
        SetSlider(targetFillProgress);
    }
}

void LockZone::OnTriggerEnter(Collider& other) {
    if (!CarriesAvatar(other) || !isReadyToUnlock || isUnlocked) return;
    OnUnlock(false);
    if (IsPresent(GamePlay::winButton)) GamePlay::winButton->SetReadyShow();
}

void LockZone::CheckToUnlockReady() {
    int64_t current = 0;
    int64_t need = 0;
    for (const ZoneTask& task : zoneTask) {
        current += task.currentValue;
        need += task.needValue;
    }
    currentValue = Saturate(current);
    needValue = Saturate(need);
    if (currentValue >= needValue) {
        currentValue = needValue;
        SetShown(unlockView, true);
        isReadyToUnlock = true;
        // Off and on again: an avatar already standing inside is reported as
        // entering at the next step, and opens the zone.
        if (Collider* volume = zoneCollider.get()) {
            volume->SetEnabled(false);
            volume->SetEnabled(true);
        }
    }
    if (Text* label = countText.get())
        label->text = std::to_string(currentValue) + "/" + std::to_string(needValue);
    if (needValue > 0) SetSlider(static_cast<float>(currentValue) / static_cast<float>(needValue));
}

void LockZone::IncreaseValue(std::string_view shopName, int32_t value) {
    for (ZoneTask& task : zoneTask) {
        if (task.shopName != shopName) continue;
        task.currentValue = Saturate(int64_t{task.currentValue} + value);
        if (task.currentValue >= task.needValue) {
            task.currentValue = task.needValue;
            if (MapProgress* map = Map()) map->SetShopZoneVisible(shopName, false);
        }
    }
    CheckToUnlockReady();
}

void LockZone::IncreaseValue(int32_t value) {
    auto open = std::find_if(zoneTask.begin(), zoneTask.end(),
                             [](const ZoneTask& task) { return task.currentValue < task.needValue; });
    if (open == zoneTask.end()) return;
    const std::string shopName = open->shopName; // the call below walks the tasks again
    IncreaseValue(shopName, value);
}

void LockZone::ForceUnlock() {
    SetAllTaskComplete();
    OnUnlock(true);
}

void LockZone::SetAllTaskComplete() {
    for (ZoneTask& task : zoneTask)
        task.currentValue = task.needValue;
    isReadyToUnlock = true;
}

void LockZone::SetZeroProgress() {
    SetSlider(0.0f);
}

void LockZone::StartShowProgress() {
    isShowProgress = true;
    SetSlider(0.0f);
    if (currentValue < needValue) {
        timer = 0.0f;
        if (needValue > 0)
            targetFillProgress = static_cast<float>(currentValue) / static_cast<float>(needValue);
    } else {
        timer = 1.0f;
        targetFillProgress = 1.0f;
    }
}

void LockZone::SetObjectsEnable(bool mode) {
    for (const Ref<EnterShopZone>& entrance : shopZone)
        if (EnterShopZone* e = entrance.get()) e->gameObject().SetActive(mode);
    for (const Ref<NPCWayPoint>& point : wayPoints)
        if (NPCWayPoint* p = point.get()) {
            // The crowd picks only open waypoints, so nobody heads for a shut district.
            p->isActive = mode;
            p->gameObject().SetActive(mode);
        }
    for (const Ref<GameObject>& walker : npc)
        SetShown(walker, mode);
}

void LockZone::OnUnlock(bool isForce) {
    if (!isForce && !unlockFX.empty()) {
        if (GameObject* fx = Scene::Instantiate(unlockFX)) {
            const GameObject* view = unlockView.get();
            const glm::vec3 base = view ? view->transform().position() : transform().position();
            fx->transform().SetPosition(base + glm::vec3(0.0f, kUnlockFXHeight, 0.0f));
            fx->transform().SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
            fx->transform().SetLocalScale(fx->transform().localScale() * (kUnlockFXScale));
        }
    }
    MapProgress* map = Map();
    if (map)
        for (const ZoneTask& task : zoneTask)
            map->SetShopZoneVisible(task.shopName, false);
    isUnlocked = true;
    SetObjectsEnable(true);
    if (map) {
        if (isLastZone) {
            map->SetAllShopZoneVisible(true);
        } else if (saveID < std::numeric_limits<int32_t>::max()) {
            map->SetLockZoneTaskVisible(saveID + 1, true);
        }
    }
    // An open zone is progress of its own: the walk-in is saved at the next
    // save, not only with the next won run.
    if (!isForce) MapProgress::isNeedSave = true;
    // The cover may lie outside the zone's object; it goes with the barrier.
    SetShown(grayMaskObject, false);
    gameObject().SetActive(false);
    // The barrier no longer stands in the avatar's way.
    NavMesh::MarkDirty();
}

void LockZone::SetSlider(float value) const {
    if (Slider* slider = progressSlider.get()) slider->SetValue(value);
}

} // namespace aisle
