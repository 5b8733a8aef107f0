#include "map/enter_shop_zone.h"

#include "core/core_hooks.h"
#include "core/game.h"
#include "core/game_play.h"
#include "core/menu_hooks.h"
#include "core/registry.h"
#include "core/saturating.h"
#include "map/avatar_contact.h"
#include "map/map_progress.h"
#include "map/player_avatar.h"
#include "map/player_spawn_point.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/time.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <string>

namespace aisle {

void EnterShopZone::Start() {
    if (Transform* pointer = taskPointer.get()) basePosition = pointer->position();
    moveAmplitude.y = kPointerBob;
    SetPlayCount(playCount);
    // The label and bar show the entrance's values even when no saved
    // progress reached it.
    ShowProgress();
}

void EnterShopZone::FixedUpdate() {
    Transform* pointer = taskPointer.get();
    if (!pointer) return;
    const float turn = glm::radians(kPointerTurnSpeed * Time::fixedDeltaTime);
    pointer->SetRotation(pointer->rotation() * glm::angleAxis(turn, glm::vec3(0.0f, 1.0f, 0.0f)));
    pointer->SetPosition(basePosition + moveAmplitude * std::sin(kPointerBobRate * Time::time()));
}

void EnterShopZone::OnTriggerEnter(Collider& other) {
    if (!CarriesAvatar(other)) return;
    if (!GamePlay::IsLevelExists(levelName)) {
        Debug::Log("Level is not exists!");
        return;
    }
    // A store of the list that this build does not ship yet: the map stays
    // as it is rather than raising a loading cover that nothing would lift.
    if (!Scene::Exists(levelName)) {
        Debug::LogWarning(levelName + " is not in this build; staying on the map");
        return;
    }
    OnShopEnter();
    Game::LoadLevel(levelName);
}

void EnterShopZone::OnShopEnter() {
    if (IsPresent(GamePlay::clothesLibrary))
        if (auto& sync = WardrobeHooks::Get().syncClothesSave) sync();
    if (IsPresent(Game::mainUI))
        if (auto& loading = MapMenuHooks::Get().activeLoadingMenu) loading();
    MapProgress* map = GamePlay::mapProgress.get();
    if (map) map->UpdateSaveData();
    // The map leaves memory with the scene change; what it gained since the
    // last save is written now, before the record to play is chosen (a save
    // rebuilds the records).
    Game::SaveData(false);
    MapProgress::SetPlayShopSave(levelName);
    if (const PlayerSpawnPoint* point = spawnPoint.get())
        MapProgress::spawnPointPosition = point->transform().position();
}

void EnterShopZone::SetProgress(int32_t n_level, int32_t n_exp) {
    level = n_level;
    exp = n_exp;
    if (n_exp >= kExpPerLevel) {
        level = SaturatingAdd(n_level, 1, kMaxProgress, 1);
        exp = 0;
    }
    ShowProgress();
}

void EnterShopZone::IncreaseExp(int32_t n_exp) {
    SetProgress(level, SaturatingAdd(exp, n_exp));
}

void EnterShopZone::SetPlayCount(int32_t count) {
    playCount = count;
    Image* image = taskImage.get();
    if (!image || taskIco.empty()) return;
    const auto size = static_cast<int64_t>(taskIco.size());
    // Floored, so a damaged negative count still names an icon.
    const int64_t index = ((int64_t{count} % size) + size) % size;
    image->sprite = taskIco[static_cast<size_t>(index)];
}

void EnterShopZone::IncreasePlayCount(int32_t value) {
    SetPlayCount(SaturatingAdd(playCount, value));
}

void EnterShopZone::GoToShop() {
    if (IsPresent(GamePlay::playerAvatar)) GamePlay::playerAvatar->GoToPoint(transform().position());
}

void EnterShopZone::ShowProgress() const {
    if (Text* label = levelText.get()) label->text = "Level " + std::to_string(level);
    if (Slider* bar = expSlider.get())
        bar->SetValue(static_cast<float>(exp) / static_cast<float>(kExpPerLevel));
}

} // namespace aisle
