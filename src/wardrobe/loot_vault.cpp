/*
 * Runs the loot room from stock to prize. AddBoxes changes the stock, SpawnLootBox puts a box on
 * the stand, and that box's Open calls ShowSlots; when the roller stops, OnSlotRollerStop shows
 * the prize, and GetLoot grants it and brings the next box or leaves the room. Between those steps
 * boxInHand and prizeClothes hold what is still owed to the player.
 */
#include "wardrobe/loot_vault.h"

#include "core/game_play.h"
#include "core/menu_hooks.h"
#include "core/registry.h"
#include "platform/object.h"
#include "platform/scene.h"
#include "wardrobe/loot_box.h"
#include "wardrobe/loot_box_button.h"
#include "wardrobe/loot_box_file.h"
#include "wardrobe/prize_viewer.h"
#include "wardrobe/slot_roller.h"

namespace aisle {

namespace {
void SetShown(GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}
void OpenMenu(MainMenuEnum menu) {
    CallHook(MapMenuHooks::Get().activeUI, menu);
}
} // namespace

LootBox* LootVault::CurrentBox() const {
    return currentLootBox.get();
}

void LootVault::Awake() {
    GamePlay::lootVault = this;
    SetShown(slotRoller ? &slotRoller->gameObject() : nullptr, false);
    SetShown(pickupButton.get(), false);
    SetShown(prizeViewer ? &prizeViewer->gameObject() : nullptr, false);
}

void LootVault::AddBoxes(ITEMRARITY rarity, int32_t count) {
    int32_t& boxes = lootBoxCount[static_cast<size_t>(rarity)];
    const int32_t before = boxes;
    // Qualified because the member of the same name hides the free function.
    boxes = aisle::AddBoxes(boxes, count);
    // Compared after the bounds are applied, so taking from 0 or adding at the limit asks for no
    // save.
    if (boxes != before) LootBoxSave::isNeedSave = true;
}

void LootVault::AddLootBox(ITEMRARITY rarity, int32_t count, bool isShop) {
    isFromShop = isShop;
    AddBoxes(rarity, count);
}

void LootVault::AddLootBox(int32_t rarityID, bool isShop) {
    // Remembered until GetLoot, which uses it to choose between the shop and play once the stock
    // is empty.
    isFromShop = isShop;
    if (rarityID >= 0 && static_cast<size_t>(rarityID) < kRarityCount)
        AddBoxes(static_cast<ITEMRARITY>(rarityID), 1);
}

// Leaves isFromShop as the last of the other overloads set it.
void LootVault::AddLootBox(ITEMRARITY rarity) {
    AddBoxes(rarity, 1);
}

// The lowest rarity index goes first: with counts 0, 2, 0, 1 both boxes of index 1 come up before
// the one of index 3. False means that no count is above zero.
bool LootVault::SpawnLootBox() {
    for (size_t r = 0; r < kRarityCount; ++r)
        if (lootBoxCount[r] > 0) {
            SpawnLootBoxOf(static_cast<int32_t>(r));
            return true;
        }
    return false;
}

void LootVault::SpawnLootBoxOf(int32_t rarityID) {
    if (rarityID < 0 || static_cast<size_t>(rarityID) >= kRarityCount) return;
    if (LootBox* box = currentLootBox.get()) {
        // Asking again for the rarity already waiting keeps that box, so its turn on the stand is
        // not reset.
        if (static_cast<int32_t>(box->rarity) == rarityID && !box->IsOpen()) return;
        Scene::Destroy(&box->gameObject());
        // Cleared at once, so the check below sees an empty stand and hides the open button.
        currentLootBox = nullptr;
    }
    const size_t r = static_cast<size_t>(rarityID);
    // The stock is only tested here; LootBox::Open lowers it, so a box replaced unopened costs
    // nothing.
    if (lootBoxCount[r] < 1) {
        // Nothing on the stand: no button that would open nothing.
        if (!currentLootBox) SetShown(openButton.get(), false);
        return;
    }
    SetShown(openButton.get(), true);
    GameObject* object = Scene::Instantiate(lootBoxRef[r]);
    if (!object) return;
    if (const Transform* stand = boxSpawnPoint.get()) object->transform().SetPosition(stand->position());
    // The identity rotation, since glm::quat takes w first.
    object->transform().SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    currentLootBox = object->GetComponent<LootBox>();
}

void LootVault::OpenCurrentBox() {
    LootBox* box = currentLootBox.get();
    if (!box) return;
    // Hidden before the animation starts, so another press cannot play it again from here.
    SetShown(openButton.get(), false);
    box->StartOpening();
}

void LootVault::SetButtonVisible(bool mode) {
    for (size_t r = 0; r < kRarityCount; ++r)
        if (LootBoxButton* button = lootBoxButton[r].get()) {
            button->gameObject().SetActive(mode);
            if (mode) button->SetBoxCount(lootBoxCount[r]);
        }
}

void LootVault::ShowSlots(ITEMRARITY rarity) {
    SlotRoller* roller = slotRoller.get();
    if (!roller) return;
    roller->gameObject().SetActive(true);
    SetButtonVisible(true); // one box fewer
    // The callback holds a Ref and not a bare pointer, so a roller that stops after the vault is
    // gone does nothing.
    Ref<LootVault> self(this);
    roller->ActiveSlots(rarity, [self] {
        if (LootVault* vault = self.get()) vault->OnSlotRollerStop();
    });
}

void LootVault::OnSlotRollerStop() {
    if (LootBox* box = currentLootBox.get()) Scene::Destroy(&box->gameObject());
    currentLootBox = nullptr;
    SlotRoller* roller = slotRoller.get();
    if (roller) roller->gameObject().SetActive(false);
    prizeClothes = roller ? roller->GetPrize() : -1;
    if (PrizeViewer* viewer = prizeViewer.get()) viewer->ViewClothes(prizeClothes);
    ClothesLibrary::isNeedSave = true;
}

void LootVault::GetLoot() {
    SetShown(prizeViewer ? &prizeViewer->gameObject() : nullptr, false);
    ClothesLibrary* library = IsPresent(GamePlay::clothesLibrary) ? GamePlay::clothesLibrary.get() : nullptr;
    // Null without a library; the code below still uses up the box and moves on.
    if (Clothes* prize = library ? library->At(prizeClothes) : nullptr) {
        if (prize->isUnlocked) {
            // Through the wallet's one door, so Data.sav learns of the sale too.
            GamePlay::IncreaseGlobalMoney(SellPrice(prize->rarity));
        } else {
            prize->isUnlocked = true;
            // A save between the roll and this tap has already cleared the flag.
            ClothesLibrary::isNeedSave = true;
        }
    }
    prizeClothes = -1; // a second tap sells nothing
    if (boxInHand >= 0) {
        // From here Counts no longer adds the box back: with 2 left in stock, the next save writes
        // 2 where it wrote 3 before.
        boxInHand = -1; // the box has paid its prize
        LootBoxSave::isNeedSave = true;
    }
    // Remaining boxes come before either exit, whichever way the player came in.
    if (SpawnLootBox()) {
        OpenMenu(MainMenuEnum::LOOTROOM);
        return;
    }
    if (isFromShop) {
        OpenMenu(MainMenuEnum::SHOPREAL);
        // A map without the real-money shop refuses that menu: back to play, not stuck in an empty room.
        const auto& active = MapMenuHooks::Get().getActiveMenu;
        // Without a getter the result cannot be checked, and the shop is taken as opened.
        if (!active || active() == MainMenuEnum::SHOPREAL) return;
    }
    CallHook(MapMenuHooks::Get().activePlayMenu);
}

} // namespace aisle
