/*
 * Makes the wardrobe known to the rest of the game: component types for scene data, static state
 * by holder name, hooks for code that does not name these classes, and the steps that write the
 * save files. RegisterWardrobeTypes is the entry point, and the helpers above it each handle one
 * group. The hooks capture nothing and look the live object up through GamePlay when called, so
 * they can be installed before any scene exists.
 */
#include "wardrobe/register_types.h"

#include "core/core_hooks.h"
#include "core/game_play.h"
#include "core/registry.h"
#include "core/save_registry.h"
#include "platform/animator.h"
#include "platform/type_registration.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "store/floor/item.h"
#include "wardrobe/battle_enemy.h"
#include "wardrobe/battle_panel.h"
#include "wardrobe/box_chance_info.h"
#include "wardrobe/clothes_library.h"
#include "wardrobe/clothes_library_file.h"
#include "wardrobe/clothes_picker.h"
#include "wardrobe/easter_eggs.h"
#include "wardrobe/fashion_battle.h"
#include "wardrobe/loot_box.h"
#include "wardrobe/loot_box_button.h"
#include "wardrobe/loot_box_file.h"
#include "wardrobe/loot_vault.h"
#include "wardrobe/prize_viewer.h"
#include "wardrobe/rank_line.h"
#include "wardrobe/rank_view.h"
#include "wardrobe/score_panel.h"
#include "wardrobe/shiny_checker.h"
#include "wardrobe/shop.h"
#include "wardrobe/slot_roller.h"

namespace aisle {

namespace {

void RegisterClothesHolders() {
    RegisterStaticHolder("ClothesLibrary", [](StaticHolderFields& f) {
        f.field("activeClothes", &ClothesLibrary::activeClothes)
            .field("clothesSaves", &ClothesLibrary::clothesSaves)
            .field("isDoOnce", &ClothesLibrary::isDoOnce)
            .field("isNeedSave", &ClothesLibrary::isNeedSave)
            .field("emptyCells", &ClothesLibrary::emptyCells)
            .field("maxFashionScore", &ClothesLibrary::maxFashionScore)
            .field("maxPossibleFashionScore", &ClothesLibrary::maxPossibleFashionScore);
    });
    // LootVault::Reflect lists neither member, as both are static and outlive any vault in a
    // scene. They belong together: an opened box has left lootBoxCount, while boxInHand names its
    // rarity until the prize is taken.
    RegisterStaticHolder("LootVault", [](StaticHolderFields& f) {
        f.field("lootBoxCount", &LootVault::lootBoxCount).field("boxInHand", &LootVault::boxInHand);
    });
    RegisterStaticHolder("LootBoxSave",
                         [](StaticHolderFields& f) { f.field("isNeedSave", &LootBoxSave::isNeedSave); });
    RegisterStaticHolder("Shop", [](StaticHolderFields& f) {
        f.field("rewardTime", &Shop::rewardTime)
            .field("isRewardReceived", &Shop::isRewardReceived)
            .field("Version", &Shop::Version)
            .field("isNeedSave", &Shop::isNeedSave);
    });
}

// The map and the core reach the library and the shop without naming them.
void InstallClothesHooks() {
    // This hook and the next go straight through GamePlay::clothesLibrary, so a caller needs a
    // library in the scene; the save step below does without one.
    WardrobeHooks::Get().syncClothesSave = [] { GamePlay::clothesLibrary->SyncClothesSave(); };
    WardrobeHooks::Get().wardrobePoint = []() -> Transform* {
        return GamePlay::clothesLibrary->wardrobePoint.get();
    };
    // Step 3 of every Game::SaveData: from the live library on the map, from
    // the process's copy in a store.
    SaveRegistry::Add(SaveOrder::ClothesLibrary, std::string(kClothesLibraryFileName), [](bool isForce) {
        // Chosen at each save, not at registration, because the library comes and goes with its
        // scene.
        if (IsPresent(GamePlay::clothesLibrary))
            GamePlay::clothesLibrary->SaveClothesLibrarySync(isForce);
        else
            ClothesLibrary::SaveClothesLibrary(isForce);
    });
    // A static function, so the shop's file can be written while no Shop exists.
    SaveRegistry::Add(SaveOrder::Shop, "Shop.sav", &Shop::SaveData);
    // The unopened boxes: read at the boot with Data.sav, written last of all.
    BootHooks::Get().wardrobeDoOnce = &LootBoxSave::Load;
    SaveRegistry::Add(SaveOrder::LootBoxes, std::string(kLootBoxFileName), &LootBoxSave::Save);
}

// The battle stage, its rivals and the map's battle panel; FashionBattle.sav
// is step 4 of every Game::SaveData.
void RegisterBattleTypes() {
    RegisterType<BattleEnemy>();
    RegisterType<BattlePanel>();
    RegisterType<FashionBattle>();
    RegisterStaticHolder("FashionBattle",
                         [](StaticHolderFields& f) { f.field("battleCount", &FashionBattle::battleCount); });
    RegisterStaticHolder("BattlePanel", [](StaticHolderFields& f) {
        f.field("unlockTime", &BattlePanel::unlockTime)
            .field("isUnlocked", &BattlePanel::isUnlocked)
            .field("isInit", &BattlePanel::isInit)
            .field("isDoOnce", &BattlePanel::isDoOnce)
            .field("isNeedSave", &BattlePanel::isNeedSave)
            .field("Version", &BattlePanel::Version)
            .field("isUse", &BattlePanel::isUse);
    });
    WardrobeHooks::Get().battlePlayerPoint = []() -> Transform* {
        return GamePlay::fashionBattle->playerPoint.get();
    };
    // The file bears the battle's name, but BattlePanel writes it. SaveOrder gives its place among
    // the steps, not the order of the Add calls: this one comes after the loot boxes' Add, yet the
    // boxes are written last.
    SaveRegistry::Add(SaveOrder::FashionBattle, "FashionBattle.sav", &BattlePanel::SaveData);
}

} // namespace

// A new component needs its own RegisterType line here or in RegisterBattleTypes; its kTypeName is
// the "type" that scene data uses. RankInfo has no line because it is a plain struct, reflected as
// an element of RankView's lists.
void RegisterWardrobeTypes() {
    RegisterType<BoxChanceInfo>();
    RegisterType<ClothesLibrary>();
    RegisterType<ClothesPicker>();
    RegisterType<EasterEggs>();
    RegisterType<LootBox>();
    RegisterType<LootBoxButton>();
    RegisterType<LootVault>();
    RegisterType<PrizeViewer>();
    RegisterType<ShinyChecker>();
    RegisterType<Shop>();
    RegisterType<SlotRoller>();
    RegisterClothesHolders();
    InstallClothesHooks();
    RegisterType<RankLine>();
    RegisterType<RankView>();
    RegisterType<ScorePanel>();

    // Static, so ShinyChecker can count the found eggs without an EasterEggs component at hand.
    RegisterStaticHolder("EasterEggs",
                         [](StaticHolderFields& f) { f.field("unlockedEggs", &EasterEggs::unlockedEggs); });
    RegisterBattleTypes();

    // The shopper's tap (store/shopper) sits below the wardrobe and hands a
    // found egg over through the core.
    WardrobeHooks::Get().foundEgg = [](Item& egg) { GamePlay::easterEggs->FoundEgg(egg); };
}

} // namespace aisle
