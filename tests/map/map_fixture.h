#pragma once
// Common ground of the world map's tests: a fresh runtime and game state, a
// save folder of its own, the menu and wardrobe hooks the map calls recorded
// instead of installed, and small maps built in code: entrances, lock zones,
// the map progress over them, and an avatar that walks in and out of their
// trigger volumes.
#include "support/fixture_world.h"

#include "core/core_hooks.h"
#include "core/game_play.h"
#include "core/menu_hooks.h"
#include "engine/platform_state.h"
#include "engine/runtime.h"
#include "map/enter_shop_zone.h"
#include "map/lock_zone.h"
#include "map/map_progress.h"
#include "map/player_avatar.h"
#include "map/player_spawn_point.h"
#include "platform/log.h"
#include "platform/physics.h"
#include "platform/scene.h"
#include "platform/static_holders.h"
#include "platform/time.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace aisle {

class MapTest : public ::testing::Test {
  protected:
    void SetUp() override {
        world_.emplace();
        ResetStaticHolders();
        savedMenuHooks_ = MapMenuHooks::Get();
        savedWardrobeHooks_ = WardrobeHooks::Get();
        savedFreeBoxHooks_ = FreeBoxHooks::Get();
        MapMenuHooks::Get() = {};
        MapMenuHooks::Get().activeLoadingMenu = [this] { calls_.push_back("loading"); };
        WardrobeHooks::Get().syncClothesSave = [this] { calls_.push_back("clothes"); };
        FreeBoxHooks::Get().onWinLevel = [this] { calls_.push_back("free box"); };

        std::string pattern = (std::filesystem::temp_directory_path() / "aisle_map_XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        DeviceData().persistentDataPath = dir_.string();
        Debug::ClearHistory();
    }

    void TearDown() override {
        world_.reset();
        MapMenuHooks::Get() = savedMenuHooks_;
        WardrobeHooks::Get() = savedWardrobeHooks_;
        FreeBoxHooks::Get() = savedFreeBoxHooks_;
        ResetStaticHolders();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

    // ---- files ----
    std::filesystem::path File(const std::string& name) const { return dir_ / name; }
    void WriteText(const std::string& name, const std::string& text) const {
        std::ofstream(File(name), std::ios::binary) << text;
    }
    std::string ReadText(const std::string& name) const {
        std::ifstream in(File(name), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // ---- time ----
    // Frames of one fixed step each; a hair longer, so float sums never skip a step.
    static void Steps(int count) {
        for (int i = 0; i < count; ++i)
            Runtime::Get().Frame(Time::fixedDeltaTime + 1e-7f);
    }

    // ---- building a map ----
    static GameObject* Object(const std::string& name, glm::vec3 position = glm::vec3(0.0f),
                              Transform* parent = nullptr) {
        GameObject* go = Scene::Create(name, parent);
        go->transform().SetLocalPosition(position);
        return go;
    }
    static BoxCollider* Trigger(GameObject& go, glm::vec3 size) {
        auto* box = go.AddComponent<BoxCollider>();
        box->SetSize(size);
        box->isTrigger = true;
        return box;
    }

    // An entrance with its label, bar, task image, pointer and spawn point.
    // Built before the map, as a scene lists its entrances.
    static EnterShopZone& Entrance(const std::string& levelName, glm::vec3 position,
                                   std::vector<std::string> icons = {"IcoA", "IcoB", "IcoC"}) {
        GameObject* go = Object("Shop" + levelName, position);
        Trigger(*go, glm::vec3(2.0f));
        auto* entrance = go->AddComponent<EnterShopZone>();
        entrance->levelName = levelName;
        entrance->levelText = Object("Label", {}, &go->transform())->AddComponent<Text>();
        entrance->expSlider = Object("Bar", {}, &go->transform())->AddComponent<Slider>();
        entrance->taskImage = Object("Task", {}, &go->transform())->AddComponent<Image>();
        entrance->taskIco = std::move(icons);
        entrance->taskPointer = &Object("Pointer", {0.0f, 3.0f, 0.0f}, &go->transform())->transform();
        entrance->spawnPoint =
            Object("Spawn", {0.0f, 0.5f, -3.0f}, &go->transform())->AddComponent<PlayerSpawnPoint>();
        return *entrance;
    }

    // A lock zone with its counter, slider, ready view and grey cover; its
    // district's entrances given, its tasks as (shop, need) pairs.
    static LockZone& Zone(int32_t saveID, glm::vec3 position, std::vector<ZoneTask> tasks,
                          std::vector<EnterShopZone*> district = {}, bool isLastZone = false) {
        GameObject* go = Object("Zone" + std::to_string(saveID), position);
        Trigger(*go, glm::vec3(4.0f));
        auto* zone = go->AddComponent<LockZone>();
        zone->saveID = saveID;
        zone->isLastZone = isLastZone;
        zone->zoneTask = std::move(tasks);
        zone->countText = Object("Count", {}, &go->transform())->AddComponent<Text>();
        zone->progressSlider = Object("Slider", {}, &go->transform())->AddComponent<Slider>();
        zone->unlockView = Object("Ready", {0.0f, 0.0f, 1.0f}, &go->transform());
        zone->grayMaskObject = Object("Mask", {}, &go->transform());
        for (EnterShopZone* entrance : district)
            zone->shopZone.push_back(entrance);
        return *zone;
    }

    // The map progress over the entrances and zones, woken as a scene load
    // wakes it: after every other object exists, before anything starts.
    static MapProgress& Map(std::vector<EnterShopZone*> entrances, std::vector<LockZone*> zones) {
        GameObject* go = Object("MapProgress");
        go->SetActive(false);
        auto* map = go->AddComponent<MapProgress>();
        for (EnterShopZone* e : entrances)
            map->shopZone.push_back(e);
        for (LockZone* z : zones)
            map->lockZone.push_back(z);
        go->SetActive(true);
        return *map;
    }

    // ---- the avatar ----
    // The avatar's collider on the object that carries the PlayerAvatar.
    static GameObject& Avatar(glm::vec3 position) {
        GameObject* go = Object("Avatar", position);
        go->AddComponent<BoxCollider>()->SetSize(glm::vec3(0.5f));
        go->AddComponent<PlayerAvatar>();
        return *go;
    }
    // Something else that moves on the map: a passer-by.
    static GameObject& Stranger(glm::vec3 position) {
        GameObject* go = Object("Stranger", position);
        go->AddComponent<BoxCollider>()->SetSize(glm::vec3(0.5f));
        return *go;
    }
    // Puts an object somewhere and lets the physics report what it touches.
    static void MoveTo(GameObject& go, glm::vec3 position) {
        go.transform().SetPosition(position);
        Steps(1);
    }

    static bool Shown(const Component& c) { return c.gameObject().activeSelf(); }
    static bool Shown(const Ref<GameObject>& go) { return go && go->activeSelf(); }
    static std::string Label(const Ref<Text>& text) { return text ? text->text : "(none)"; }

    std::filesystem::path dir_;
    // What the map asked of the menus, the wardrobe and the free box, in order.
    std::vector<std::string> calls_;

  private:
    std::optional<test::FixtureWorld> world_;
    MapMenuHooks savedMenuHooks_;
    WardrobeHooks savedWardrobeHooks_;
    FreeBoxHooks savedFreeBoxHooks_;
};

} // namespace aisle
