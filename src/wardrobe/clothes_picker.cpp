/*
 * Fills one cell from the clothes library and passes its tap back there. SetClothes records the
 * index that ActivePicker and DisableButton look up again later, so it has to come first.
 */
#include "wardrobe/clothes_picker.h"

#include "core/game_play.h"
#include "core/registry.h"
#include "platform/object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "wardrobe/clothes_library.h"

namespace aisle {

namespace {
ClothesLibrary* Library() {
    return IsPresent(GamePlay::clothesLibrary) ? GamePlay::clothesLibrary.get() : nullptr;
}
void Show(Text* text, bool visible) {
    if (text) text->gameObject().SetActive(visible);
}
} // namespace

void ClothesPicker::SetClothes(int32_t n_clothes) {
    // Stored before the lookup: if no piece is found the index still changes, while the images
    // stay as they were.
    clothes = n_clothes;
    ClothesLibrary* library = Library();
    const Clothes* piece = library ? library->At(n_clothes) : nullptr;
    if (!piece) return;
    if (Image* back = backImage.get())
        back->sprite = library->raritySprite[static_cast<size_t>(piece->rarity)];
    if (Image* icon = ico.get()) icon->sprite = piece->itemIco;
    Show(newText.get(), piece->isNew);
}

void ClothesPicker::ActivePicker() {
    ClothesLibrary* library = Library();
    Clothes* piece = library ? library->At(clothes) : nullptr;
    if (!piece) return;
    // Cleared on the library's own entry, so the next SetClothes for this piece hides the marker
    // too.
    piece->isNew = false;
    Show(newText.get(), false);
    library->SetActiveClothes(clothes, true);
}

void ClothesPicker::SetOutlineVisible(bool mode) {
    if (Image* outline = outlineImage.get()) outline->gameObject().SetActive(mode);
}

void ClothesPicker::DisableButton() {
    const ClothesLibrary* library = Library();
    const Clothes* piece = library ? library->At(clothes) : nullptr;
    // Reuses the marker SetClothes set for new pieces, so call this after it.
    Show(newText.get(), piece && !piece->isUnlocked);
    if (Button* b = activeButton.get()) b->interactable = false;
}

} // namespace aisle
