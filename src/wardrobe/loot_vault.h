#pragma once
// LootVault: the unopened loot boxes by rarity and the loot room's flow. The
// box shop, the real-money packs, videos and the free box grant boxes here;
// the room puts one on its stand at a time, the lowest rarity first, and
// opening it runs the slot roller; the prize is taken into the wardrobe or,
// when the player owns it already, sold for 50 money per rarity step.
//
// Scene data, e.g.
//   { "type": "LootVault", "lootBoxRef": ["LootBoxMass", "LootBoxBrand", "LootBoxLimited", "LootBoxUnique"],
//     "lootBoxButton": ["boxButtonMass:LootBoxButton", ...], "boxSpawnPoint": "boxStand",
//     "pickupButton": "pickupButton", "openButton": "openButton", "slotRoller": "slotRoller:SlotRoller",
//     "prizeViewer": "prizeView:PrizeViewer" }
#include "platform/component.h"
#include "platform/reflect.h"
#include "wardrobe/clothes_library.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace aisle {

class LootBox;
class LootBoxButton;
class PrizeViewer;
class SlotRoller;

class LootVault : public Component {
  public:
    static constexpr std::string_view kTypeName = "LootVault";
    template <class F> static void Reflect(F& f) {
        f.data("lootBoxRef", &LootVault::lootBoxRef)
            .data("lootBoxButton", &LootVault::lootBoxButton)
            .data("boxSpawnPoint", &LootVault::boxSpawnPoint)
            .data("pickupButton", &LootVault::pickupButton)
            .data("openButton", &LootVault::openButton)
            .data("slotRoller", &LootVault::slotRoller)
            .data("prizeViewer", &LootVault::prizeViewer)
            .state("currentLootBox", &LootVault::currentLootBox)
            .state("prizeClothes", &LootVault::prizeClothes)
            .state("isFromShop", &LootVault::isFromShop)
            .method("OpenCurrentBox", &LootVault::OpenCurrentBox)
            .method("SetButtonVisible", &LootVault::SetButtonVisible)
            .method("SpawnLootBoxOf", &LootVault::SpawnLootBoxOf)
            .method("GetLoot", &LootVault::GetLoot);
    }

    // Unopened boxes by rarity; LootBoxes.sav keeps them (LootBoxSave), so
    // every change goes through AddBoxes.
    static inline std::array<int32_t, kRarityCount> lootBoxCount{};

    // Adds `count` boxes of `rarity` (a negative count takes them away),
    // held within 0 .. kMaxLootBoxes, and marks LootBoxes.sav for the next
    // save. Every grant and every opened box comes through here, also while
    // no vault is in the scene.
    static void AddBoxes(ITEMRARITY rarity, int32_t count);
    // The rarity of the box opened whose prize has not been taken yet, or -1.
    // LootBoxes.sav still counts it as unopened: a quit during its roll gives
    // the box back rather than losing both the box and its prize.
    static inline int32_t boxInHand = -1;

    // What a duplicate of this rarity sells for: 50, 100, 150, 200.
    static constexpr int32_t SellPrice(ITEMRARITY rarity) { return 50 * (static_cast<int32_t>(rarity) + 1); }

    void Awake() override;

    void AddLootBox(ITEMRARITY rarity, int32_t count, bool isShop);
    // A rarity id of 4 or more grants nothing, yet still records where the grant came from.
    void AddLootBox(int32_t rarityID, bool isShop);
    void AddLootBox(ITEMRARITY rarity);
    // The lowest rarity with a box onto the stand; false when there is none.
    bool SpawnLootBox();
    void SpawnLootBoxOf(int32_t rarityID);
    void OpenCurrentBox();
    void SetButtonVisible(bool mode);
    void ShowSlots(ITEMRARITY rarity);
    void GetLoot();

    LootBox* CurrentBox() const;
    int32_t PrizeClothes() const { return prizeClothes; }

    std::array<Template, kRarityCount> lootBoxRef;
    std::array<Ref<LootBoxButton>, kRarityCount> lootBoxButton;
    Ref<Transform> boxSpawnPoint;
    Ref<GameObject> pickupButton;
    Ref<GameObject> openButton;
    Ref<SlotRoller> slotRoller;
    Ref<PrizeViewer> prizeViewer;

    Ref<LootBox> currentLootBox;
    bool isFromShop = false;

  private:
    void OnSlotRollerStop();
    int32_t prizeClothes = -1; // catalogue index of the last prize
};

} // namespace aisle
