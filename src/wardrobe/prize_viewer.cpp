/*
 * Fills the loot room's prize panel for one catalogue piece and keeps its rays turning. Awake
 * hides the rays and the icon; ViewClothes shows them again, then picks the labels by whether the
 * piece is already unlocked and by its rarity. Nothing is sold or unlocked here: the panel only
 * shows what the library says.
 */
#include "wardrobe/prize_viewer.h"

#include "core/game_play.h"
#include "core/registry.h"
#include "platform/object.h"
#include "platform/time.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "wardrobe/clothes_library.h"
#include "wardrobe/loot_vault.h"

#include <string>

namespace aisle {

void PrizeViewer::Awake() {
    if (GameObject* r = rays.get()) r->SetActive(false);
    if (Image* icon = clothesIco.get()) icon->gameObject().SetActive(false);
}

void PrizeViewer::FixedUpdate() {
    if (GameObject* r = rays.get()) {
        Transform& t = r->transform();
        // The step's length cancels out: at 10 degrees a second a full turn takes 36 seconds.
        t.SetLocalRotation(
            t.localRotation() *
            Transform::EulerToQuat({0.0f, 0.0f, kRaysDegreesPerSecond * Time::fixedDeltaTime}));
    }
}

void PrizeViewer::ViewClothes(int32_t clothes) {
    const ClothesLibrary* library =
        IsPresent(GamePlay::clothesLibrary) ? GamePlay::clothesLibrary.get() : nullptr;
    const Clothes* piece = library ? library->At(clothes) : nullptr;
    gameObject().SetActive(true);
    if (GameObject* r = rays.get()) r->SetActive(true);
    if (Image* icon = clothesIco.get()) {
        icon->gameObject().SetActive(true);
        if (piece) icon->sprite = piece->itemIco;
    }
    // With no library, or no piece at this index, the panel still opens, and the icon and labels
    // keep what they last showed.
    if (!piece) return;
    // Ownership is read at this moment, so the panel must be filled before the prize is unlocked,
    // or a new piece would read as a duplicate.
    const bool duplicate = piece->isUnlocked;
    if (Text* t = newText.get()) t->text = duplicate ? "Duplicate" : "NEW!";
    if (Text* t = buttonText.get()) t->text = duplicate ? "Sell it" : "Take it!";
    if (GameObject* sell = sellObject.get()) sell->SetActive(duplicate);
    if (duplicate)
        if (Text* t = sellText.get())
            t->text = "+" + std::to_string(LootVault::SellPrice(piece->rarity)) + "$";
    if (Text* t = rarityText.get()) {
        switch (piece->rarity) {
        case ITEMRARITY::MASS:
            t->text = "Mass market";
            break;
        case ITEMRARITY::BRAND:
            t->text = "Brand clothes!";
            break;
        case ITEMRARITY::LIMITED:
            t->text = "Limited collection!";
            break;
        case ITEMRARITY::UNIQUE:
            break; // the label keeps what it said
        }
    }
}

} // namespace aisle
