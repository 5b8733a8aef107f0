/*
 * Derives a button's visibility and badge afresh from the player's current level, money and
 * clothes, remembering no earlier decision. Awake makes the button inert and hides sign and badge;
 * OnEnable and Start then run the same check, which always ends in one Apply.
 */
#include "ui/button_checker.h"

#include "core/game_play.h"
#include "core/registry.h"
#include "platform/object.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "wardrobe/clothes_library.h"

namespace aisle {

namespace {

// Whether the registry's clothes library reports clothes the player owns and has not seen.
bool HasNewClothes() {
    // The presence test comes first, so a missing library counts as no news and is not
    // dereferenced.
    return IsPresent(GamePlay::clothesLibrary) && GamePlay::clothesLibrary->IsNewExists();
}

} // namespace

void ButtonChecker::Awake() {
    if (Text* sign = signText.get()) sign->gameObject().SetActive(false);
    if (GameObject* badge = imageNotification.get()) badge->SetActive(false);
    if (Button* b = button.get()) b->interactable = false;
}

void ButtonChecker::OnEnable() {
    CheckButton();
}

void ButtonChecker::Start() {
    CheckButton();
}

void ButtonChecker::CheckButton() {
    const bool open = GamePlay::level > kOpenAboveLevel;
    switch (buttonType) {
    case BUTTONTYPE::CLOTHES: {
        const bool news = HasNewClothes();
        // At level 1 with new clothes the button shows with its badge; at level 3 without any it
        // shows unbadged.
        if (open || news) return Apply(true, news);
        break;
    }
    case BUTTONTYPE::SHOP:
        if (open) return Apply(true, GamePlay::globalMoney >= kShopBadgeMoney);
        break;
    }
    Apply(false, false);
}

void ButtonChecker::Apply(bool active, bool badge) {
    isActive = active;
    if (Button* b = button.get()) {
        b->gameObject().SetActive(active);
        b->interactable = active;
    }
    if (GameObject* mark = imageNotification.get()) mark->SetActive(badge);
}

} // namespace aisle
