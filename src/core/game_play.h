#pragma once
// GamePlay: the player's progression (level, money, store upgrades), the order
// of the store scenes, and the registry through which the components of a
// scene find each other. Every entry is written by its component when it is
// created; an entry whose scene was unloaded reads as absent (IsPresent,
// core/registry.h) and is never cleared by hand.
#include "platform/event.h"
#include "platform/ref.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace aisle {

class Camera;
class CategoryPath;
class Player;
class Tablet;
class BuyList;
class Checkout;
class ItemVault;
class LevelResult;
class Tutorial;
class ShopReceipt;
class StealingNPC;
class Cashier;
class PayTerminal;
class ItemRoller;
class CustomGameMode;
class RackHolder;
class Messenger;
class EasterEggs;
class AchievementManager;
class PlayerAvatar;
class MapWayPoints;
class MapProgress;
class ClothesLibrary;
class LootVault;
class FreeBoxCounter;
class ScorePanel;
class ReturnPopup;
class WinButton;
class FashionBattle;
class ShopRealControl;

class GamePlay {
  public:
    static constexpr size_t kStoreCount = 5;
    // The values a process starts with, which the fields below take; the
    // static holders' reset puts them back.
    static constexpr std::array<std::string_view, kStoreCount> kLevelNames{"Level6", "Level7", "Level8",
                                                                           "Level9", "Level3"};
    static constexpr std::array<int32_t, kStoreCount> kMaxLevelUpgrade{1, 1, 2, 1, 3};
    static constexpr int32_t kFirstLevel = 1;
    static constexpr float kNextMoney = 100.0f;
    static constexpr float kPriceMultiply = 1.0f;
    static constexpr int32_t kMaxSubLevels = 4;
    static constexpr std::string_view kWorldMap = "WorldMap";
    static std::array<std::string, kStoreCount> InitialLevelNames() {
        std::array<std::string, kStoreCount> names;
        for (size_t i = 0; i < kStoreCount; ++i)
            names[i] = std::string(kLevelNames[i]);
        return names;
    }

    // ---- progression ----
    // Scene names of the stores; the index is the store id (CategoryPath::LevelID).
    static inline std::array<std::string, kStoreCount> LevelNames = InitialLevelNames();
    // Per store, how many aisle categories are locked at first.
    static inline std::array<int32_t, kStoreCount> maxLevelUpgrade = kMaxLevelUpgrade;
    // Per store, how many of those are unlocked; never above maxLevelUpgrade.
    static inline std::array<int32_t, kStoreCount> LevelUpgrades{};
    // The number of the next store run; grows by one per won run.
    static inline int32_t level = kFirstLevel;
    // Progress towards the next store upgrade, filled by the level result.
    static inline float currentMoney = 0.0f;
    // The currentMoney one upgrade needs.
    static inline float nextMoney = kNextMoney;
    // The wallet.
    static inline int32_t globalMoney = 0;
    // Factor on every shelf price of the current store, copied from the shopping list.
    static inline float priceMultiply = kPriceMultiply;
    // How many sub-levels the message packs cycle through.
    static inline int32_t maxSubLevels = kMaxSubLevels;
    // The first store run is being played with its tutorial.
    static inline bool isTutorial = false;
    // Deepest far end of any rack in the store, kept by the racks.
    static inline float maxZ = 0.0f;
    // Raised by whoever changes the player's money; the money labels and the
    // box shop listen. The map's code names it MapProgress::OnMoneyUpdateEvent.
    static inline Event<> OnMoneyUpdateEvent;

    // ---- registry ----
    static inline Ref<Camera> cam;
    static inline Ref<CategoryPath> categoryPath;
    static inline Ref<Player> player;
    static inline Ref<Tablet> tablet;
    static inline Ref<BuyList> buyList;
    static inline Ref<Checkout> checkout;
    static inline Ref<ItemVault> itemVault;
    static inline Ref<LevelResult> levelResult;
    static inline Ref<Tutorial> tutorial;
    static inline Ref<ShopReceipt> shopReceipt;
    static inline Ref<StealingNPC> stealingNPC;
    static inline Ref<Cashier> cashier;
    static inline Ref<PayTerminal> terminal;
    static inline Ref<ItemRoller> itemRoller;
    static inline Ref<CustomGameMode> customGameMode;
    static inline Ref<RackHolder> rackHolder;
    static inline Ref<Messenger> messenger;
    static inline Ref<EasterEggs> easterEggs;
    static inline Ref<AchievementManager> achievementManager;
    static inline Ref<PlayerAvatar> playerAvatar;
    static inline Ref<MapWayPoints> mapWayPoints;
    static inline Ref<MapProgress> mapProgress;
    static inline Ref<ClothesLibrary> clothesLibrary;
    static inline Ref<LootVault> lootVault;
    static inline Ref<FreeBoxCounter> freeBoxCounter;
    static inline Ref<ScorePanel> scorePanel;
    static inline Ref<ReturnPopup> returnPopup;
    static inline Ref<WinButton> winButton;
    static inline Ref<FashionBattle> fashionBattle;
    static inline Ref<ShopRealControl> shopRealControl;

    // ---- operations ----
    // Adds to the wallet, marks Data.sav dirty and raises the money-changed event.
    static void IncreaseGlobalMoney(int32_t value);
    // True when n_name is one of LevelNames (exact, case-sensitive).
    static bool IsLevelExists(std::string_view n_name);
    // Unlocks one more category of the current store, up to its maximum.
    static void UpgradeShop();
    // Leaves a finished store run for the world map, through an interstitial
    // when the ad rule asks for one.
    static void LoadCurrentLevel();
    static void LoadWorldMap();
    static void LoadFirstLevel();
    // Always 0; with GetSubLevelID it picks the message pack of a run.
    static int32_t GetLevelCycleID() { return 0; }
    // The current shop's play count when the map has a record of it, else
    // (level - 1) modulo maxSubLevels.
    static int32_t GetSubLevelID();
    // True only when a CustomGameMode is registered and asks for single pieces.
    static bool IsSingleItemGeneration();

    template <class F> static void ForEachRegistryEntry(F&& visit) {
        visit("cam", cam);
        visit("categoryPath", categoryPath);
        visit("player", player);
        visit("tablet", tablet);
        visit("buyList", buyList);
        visit("checkout", checkout);
        visit("itemVault", itemVault);
        visit("levelResult", levelResult);
        visit("tutorial", tutorial);
        visit("shopReceipt", shopReceipt);
        visit("stealingNPC", stealingNPC);
        visit("cashier", cashier);
        visit("terminal", terminal);
        visit("itemRoller", itemRoller);
        visit("customGameMode", customGameMode);
        visit("rackHolder", rackHolder);
        visit("messenger", messenger);
        visit("easterEggs", easterEggs);
        visit("achievementManager", achievementManager);
        visit("playerAvatar", playerAvatar);
        visit("mapWayPoints", mapWayPoints);
        visit("mapProgress", mapProgress);
        visit("clothesLibrary", clothesLibrary);
        visit("lootVault", lootVault);
        visit("freeBoxCounter", freeBoxCounter);
        visit("scorePanel", scorePanel);
        visit("returnPopup", returnPopup);
        visit("winButton", winButton);
        visit("fashionBattle", fashionBattle);
        visit("shopRealControl", shopRealControl);
    }
};

} // namespace aisle
