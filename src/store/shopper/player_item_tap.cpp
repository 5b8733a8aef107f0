// The tap on a product in front of a rack.
#include "core/core_hooks.h"
#include "core/game_play.h"
#include "core/registry.h"
#include "platform/input.h"
#include "platform/scene.h"
#include "store/floor/item.h"
#include "store/floor/item_vault.h"
#include "store/floor/stealing_npc.h"
#include "store/floor/undo_buy.h"
#include "store/shopper/buy_list.h"
#include "store/shopper/player.h"

namespace aisle {

namespace {

// Products farther than this from the camera are out of reach.
constexpr float kTapRayLength = 2.5f;
constexpr float kDiscountFxScale = 0.1f;

bool MayTake(const Item& item) {
    if (item.isTouched || item.inCart) return false;
    // The tutorial lets only listed products into the cart.
    if (GamePlay::isTutorial) {
        const BuyList* list = GamePlay::buyList.get();
        if (!list || !list->IsItemNeed(item.itemName)) return false;
    }
    return true;
}

} // namespace

void Player::CheckItemTap() {
    Camera* camera = cam.get();
    if (!camera) return;
    if (!Physics::Raycast(camera->ScreenPointToRay(Input::mousePosition()), hit, kTapRayLength)) return;
    if (!hit.collider) return;
    Item* item = hit.transform().gameObject().GetComponent<Item>();
    if (!item || !MayTake(*item)) return;

    if (!discountItemFX.empty() && item->isOnDiscount) {
        if (GameObject* fx = Scene::Instantiate(discountItemFX)) {
            Transform& t = fx->transform();
            t.SetPosition(item->transform().position());
            t.SetRotation(Transform::EulerToQuat(glm::vec3(-90.0f, 0.0f, 0.0f)));
            t.SetLocalScale(t.localScale() * (kDiscountFxScale));
        }
    }

    // An egg is not taken: the egg collection shows it off and keeps its name.
    if (item->isEasterEgg) {
        if (IsPresent(GamePlay::easterEggs)) CallHook(WardrobeHooks::Get().foundEgg, *item);
    } else {
        UndoBuy::SetLastBuyItem(*item);
        if (ItemVault* vault = GamePlay::itemVault.get()) vault->CatchItem(*item);
        item->isTouched = true;
    }

    if (isHandActive)
        if (Hand* h = hand.get()) h->StartAnimation(hit.point);

    // Every take arms a thief standing in the store for its next theft.
    if (StealingNPC* thief = GamePlay::stealingNPC.get(); thief && thief->gameObject().activeInHierarchy())
        thief->isCanSteal = true;
}

} // namespace aisle
