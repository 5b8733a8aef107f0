#include "store/floor/checkout.h"

#include "core/game.h"
#include "core/game_play.h"
#include "core/menu_hooks.h"
#include "core/registry.h"
#include "platform/audio.h"
#include "platform/input.h"
#include "platform/scene.h"
#include "platform/time.h"
#include "store/floor/item.h"
#include "store/floor/item_vault.h"
#include "store/floor/shopping_list_hooks.h"

#include <algorithm>
#include <glm/geometric.hpp>

namespace aisle {

namespace {
constexpr float kArrivalDistance = 0.1f;
constexpr float kApproachFactor = 2.5f;
constexpr float kTapWindow = 1.0f;
} // namespace

void Checkout::Start() {
    GamePlay::checkout = this;
}

void Checkout::AddItemToCheckout(Item& m_item) {
    m_item.transform().SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    itemCheckout.push_back({Ref<Item>(&m_item), 0});
}

void Checkout::Pay() {
    const ShoppingListHooks& list = ShoppingListHooks::Get();
    // Judged in cents, as the budget label shows it: a budget spent exactly reads 0.00$.
    const bool overBudget = IsPresent(GamePlay::buyList) && list.isOverBudget && list.isOverBudget();
    if (overBudget) {
        onPaymentDeclined.Invoke();
        return;
    }
    Audio::Play(SoundId::Till);
    if (IsPresent(Game::masterUI)) CallHook(StoreMenuHooks::Get().activeDiscountMenu);
}

void Checkout::FixedUpdate() {
    const float step = Time::fixedDeltaTime;
    MoveItems(step);
    if (!itemCheckout.empty()) CountTaps(step);
}

void Checkout::MoveItems(float step) {
    if (points.empty()) return;
    const int last = static_cast<int>(points.size()) - 1;
    // Index walk: a removal keeps the index where it is, so the entry that
    // slid into the freed place is handled in this same step.
    for (size_t i = 0; i < itemCheckout.size();) {
        ItemCheckout& entry = itemCheckout[i];
        Item* item = entry.item.get();
        Transform* point = points[static_cast<size_t>(std::clamp(entry.stateID, 0, last))].get();
        if (!item || !point) {
            // A product or waypoint destroyed under the belt: drop it rather than stall the belt.
            itemCheckout.erase(itemCheckout.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        Transform& t = item->transform();
        const glm::vec3 target = point->position() + item->positionOffset;
        if (glm::distance(t.position(), target) < kArrivalDistance) {
            if (entry.stateID < last) {
                ++entry.stateID;
                ++i;
                continue;
            }
            FinishItem(*item);
            itemCheckout.erase(itemCheckout.begin() + static_cast<std::ptrdiff_t>(i));
            // The run is paid when the last product of the cart has left the
            // belt. A belt can run empty before that (fast mode lays products
            // faster than the first normal hand-off comes), and opening the
            // receipt then would book the win once per gap.
            const ItemVault* cart = GamePlay::itemVault.get();
            const bool cartEmpty = !cart || !cart->HasItemToCheckout();
            if (itemCheckout.empty() && cartEmpty) Pay();
            continue;
        }
        if (isFastCheckout) {
            t.SetPosition(target);
        } else {
            const float k = std::clamp(kApproachFactor * step, 0.0f, 1.0f);
            t.SetPosition(t.position() + (target - t.position()) * k);
        }
        ++i;
    }
}

void Checkout::FinishItem(Item& m_item) {
    if (!itemFinishFX.empty()) {
        if (GameObject* fx = Scene::Instantiate(itemFinishFX)) {
            fx->transform().SetPosition(m_item.transform().position());
            fx->transform().SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        }
    }
    // The scanner at the belt's end beeps for every product it takes.
    Audio::Play(SoundId::BeltBeep);
    // Hidden, not destroyed: the receipt and the undo still name the product.
    m_item.gameObject().SetActive(false);
}

void Checkout::CountTaps(float step) {
    // A frame may run several fixed steps; its release counts once.
    if (Input::GetMouseButtonUp(0) && lastTapFrame != Time::frameCount()) {
        lastTapFrame = Time::frameCount();
        ++tapCount;
        if (tapCount > 1) isFastCheckout = true;
    }
    if (timer > 0.0f) {
        timer -= step;
    } else {
        tapCount = std::max(tapCount - 1, 0);
        timer = kTapWindow;
    }
}

} // namespace aisle
