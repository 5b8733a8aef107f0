#include "wardrobe/loot_box_button.h"

#include "platform/object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "wardrobe/loot_vault.h"

#include <string>

namespace aisle {

namespace {
Image* ImageOf(const Ref<Button>& button) {
    return button ? button->gameObject().GetComponent<Image>() : nullptr;
}
} // namespace

void LootBoxButton::Start() {
    if (const Image* image = ImageOf(button)) {
        color = image->color;
        hasColor = true;
    }
}

void LootBoxButton::OnEnable() {
    SetBoxCount(LootVault::lootBoxCount[static_cast<size_t>(rarity)]);
}

void LootBoxButton::SetBoxCount(int32_t count) {
    if (Text* t = boxCountText.get()) t->text = "x" + std::to_string(count);
    // Asked before its own start (the vault shows the buttons as the room opens): take the colour now.
    if (!hasColor) Start();
    if (Image* image = ImageOf(button)) {
        Color c = color;
        c.a = count <= 0 ? 0.5f : 1.0f;
        image->color = c;
    }
}

} // namespace aisle
