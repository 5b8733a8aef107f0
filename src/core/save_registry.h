#pragma once
// The save files written after Data.sav and EasterEggs.sav by every
// Game::SaveData call. Each owner adds its step once, from its own file; the
// step decides from isForce and its own dirty flags whether it writes.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace aisle {

// The order in which the steps run, and what each owner's step does.
enum class SaveOrder {
    // MapData.sav: if the map progress is registered, MapProgress::UpdateSaveData
    // on it first (the live map into the records); then MapProgress::SaveMapData(isForce).
    MapData = 100,
    // ClothesLibrary.sav: ClothesLibrary::SaveClothesLibrarySync(isForce) on the
    // registered library, else the static ClothesLibrary::SaveClothesLibrary(isForce).
    ClothesLibrary = 200,
    // FashionBattle.sav: BattlePanel::SaveData(isForce).
    FashionBattle = 300,
    // Shop.sav: Shop::SaveData(isForce).
    Shop = 400,
    // Sound.sav: SoundSave::SaveSoundFile(isForce).
    Sound = 500,
    // LootBoxes.sav: LootBoxSave::Save(isForce). Last, so that a pay-out's
    // boxes reach the disk after its wallet (the real-money shop's pending
    // grant relies on this order).
    LootBoxes = 600,
};

class SaveRegistry {
  public:
    using Step = std::function<void(bool isForce)>;

    // Adds a step, after any earlier step of the same order. A step added
    // again under the same name replaces the earlier one.
    static void Add(SaveOrder order, std::string name, Step step);
    static void Remove(std::string_view name);
    // Runs every step in order.
    static void RunAll(bool isForce);
    // Names of the steps in run order.
    static std::vector<std::string> Names();
};

} // namespace aisle
