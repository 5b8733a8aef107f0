/*
 * Moves shelf products in fixed steps: a Start method picks products and targets and raises a
 * flag, FixedUpdate runs the step behind each raised flag, and a Finish method snaps products
 * still under way onto their targets. Before setting new targets, a Start method finishes a
 * running motion of its own kind, or those products would be left between places. The single roll
 * and the single show both use moveItem and targetPosition, while the carousel keeps its own
 * lists. The cursor moveItemID lives on the shelf, and both single motions advance it.
 */
#include "store/floor/item_roller.h"

#include "core/game_play.h"
#include "platform/time.h"
#include "store/floor/shelf_short.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

namespace aisle {

namespace {

// The ease-in of the single motions: the remaining way shrinks by the fraction
// `timer`, so the product lands exactly when the timer reaches 1.
void EaseToward(Transform& t, const glm::vec3& target, float timer) {
    // The timer's last step can pass 1; unclamped, the mix would carry the product beyond its
    // target.
    t.SetPosition(glm::mix(t.position(), target, std::clamp(timer, 0.0f, 1.0f)));
}

} // namespace

void ItemRoller::Awake() {
    GamePlay::itemRoller = this;
}

void ItemRoller::FixedUpdate() {
    // Each running motion advances the one shared timer.
    if (isSingleWork) StepSingle();
    if (isShowingWork) StepShowing();
    if (isWork) StepCarousel();
}

void ItemRoller::StartRollingSingle(std::vector<Ref<Item>>& rollItems, ShelfShort& shelf, bool isNext) {
    const int n = static_cast<int>(rollItems.size());
    const int a = isNext ? -1 : 1;
    shelf.activeItemID = std::clamp(shelf.activeItemID + a, -1, n - 1);
    // A change of direction first steps back onto the product moved last.
    if (shelf.lastDirection != a) shelf.moveItemID += a;
    // Must come before moveItem and targetPosition are overwritten below.
    FinishSingle();

    const int k = shelf.moveItemID;
    if (k >= 0 && k < n) {
        if (Item* item = rollItems[k].get()) {
            moveItem = item;
            // Measured from the resting pose, not the present place, so repeated rolls don't add
            // up. With a spacing of 0.2 and 3 free slots, z drops by 0.6; rolling back returns to
            // the pose itself.
            targetPosition = item->basePosition;
            // Forward pushes the product into the free slots, uncovering the one behind it.
            if (isNext)
                targetPosition.z -= shelf.GetItemDeltaX() * static_cast<float>(shelf.GetFreeSpaceCount());
            timer = 0.0f;
            isSingleWork = true;
        }
    }
    shelf.lastDirection = a;
    // The cursor may rest one past either end, so a change of direction steps back onto a real
    // product. With 4 products and the cursor at 3, a forward roll moves product 3 and leaves 2; a
    // backward roll then steps to 3, returns that product and leaves 4.
    shelf.moveItemID = std::clamp(k + a, -1, n);
}

void ItemRoller::FinishSingle() {
    if (!isSingleWork) return;
    if (Item* item = moveItem.get()) item->transform().SetPosition(targetPosition);
    isSingleWork = false;
}

void ItemRoller::StepSingle() {
    Item* item = moveItem.get();
    if (!item || timer >= 1.0f) {
        isSingleWork = false;
        return;
    }
    timer += Time::fixedDeltaTime;
    EaseToward(item->transform(), targetPosition, timer);
}

void ItemRoller::StartShowingSingle(std::vector<Ref<Item>>& rollItems, ShelfShort& shelf) {
    FinishShowing();
    const int n = static_cast<int>(rollItems.size());
    if (n == 0) return;
    if (shelf.moveItemID < 0) shelf.moveItemID = n - 1;
    // A backward roll can leave the cursor at n, which is no valid index.
    const int k = std::min(shelf.moveItemID, n - 1);
    Item* item = rollItems[k].get();
    if (!item) return;
    moveItem = item;
    targetPosition = shelf.GetShowPoint();
    targetPosition.y = item->transform().position().y;
    targetRotation = item->baseRotation * glm::angleAxis(glm::radians(90.0f), glm::vec3(0.0f, 1.0f, 0.0f));
    // The product shown before turns back at once, but its position eases home in StepShowing.
    if (Item* previous = currentItem.get()) previous->transform().SetRotation(previous->baseRotation);
    timer = 0.0f;
    shelf.moveItemID -= 1;
    isShowingWork = true;
}

void ItemRoller::StepShowing() {
    if (timer >= 1.0f) {
        FinishShowing();
        return;
    }
    timer += Time::fixedDeltaTime;
    const float f = std::clamp(timer, 0.0f, 1.0f);
    Item* item = moveItem.get();
    // A touched product is being carried to the cart by ItemVault, so the roller lets go of it
    // rather than pull against that flight.
    if (item && item->isTouched) {
        moveItem = nullptr;
        item = nullptr;
    }
    if (item) {
        Transform& t = item->transform();
        EaseToward(t, targetPosition, f);
        t.SetRotation(glm::slerp(t.rotation(), targetRotation, f));
    }
    Item* previous = currentItem.get();
    if (previous && previous->isTouched) {
        currentItem = nullptr;
        previous = nullptr;
    }
    // In a line of one, the previous product is also the one being shown and must not be drawn
    // both ways.
    if (previous && previous != item) EaseToward(previous->transform(), previous->basePosition, f);
}

void ItemRoller::FinishShowing() {
    if (!isShowingWork) return;
    isShowingWork = false;
    Item* item = moveItem.get();
    if (Item* previous = currentItem.get(); previous && previous != item)
        previous->transform().SetPosition(previous->basePosition);
    if (item) {
        item->transform().SetPosition(targetPosition);
        item->transform().SetRotation(targetRotation);
        // Remembered so that the next show sends this product back to its resting pose.
        currentItem = item;
    }
    moveItem = nullptr;
}

void ItemRoller::StartRolling(std::vector<Ref<Item>>& rollItems) {
    FinishCarousel();
    const size_t n = rollItems.size();
    if (n == 0) return;
    for (const Ref<Item>& r : rollItems)
        if (!r) return; // a line with a destroyed product cannot go round
    items = rollItems;
    position.resize(n);
    // All slots are read before the last product is moved, since its own place is one of them.
    for (size_t i = 0; i < n; ++i) {
        const Item& item = *items[i];
        const Item& next = *items[(i + 1) % n];
        position[i] = item.transform().position() + (next.positionOffset - item.positionOffset);
    }
    // The last product comes round to the front unseen.
    GameObject& last = items[n - 1]->gameObject();
    last.SetActive(false);
    last.transform().SetPosition(position[0]);
    last.SetActive(true);
    timer = 0.0f;
    isWork = true;
}

void ItemRoller::StepCarousel() {
    if (timer >= 1.0f) {
        FinishCarousel();
        return;
    }
    timer += Time::fixedDeltaTime;
    // A constant share of the remaining way never quite arrives: at a step of 0.02 it is 0.06,
    // leaving about 5% after one second, which FinishCarousel closes.
    const float f = std::clamp(3.0f * Time::fixedDeltaTime, 0.0f, 1.0f);
    for (size_t i = 0; i + 1 < items.size(); ++i)
        if (Item* item = items[i].get()) EaseToward(item->transform(), position[i + 1], f);
}

void ItemRoller::FinishCarousel() {
    if (!isWork) return;
    isWork = false;
    const size_t n = items.size();
    if (n == 0 || position.size() != n) return;
    for (size_t i = 0; i + 1 < n; ++i)
        if (Item* item = items[i].get()) item->transform().SetPosition(position[i + 1]);
    if (Item* last = items[n - 1].get()) last->transform().SetPosition(position[0]);
    // Keeps items in step with the slots: a, b, c becomes c, a, b.
    std::rotate(items.begin(), items.end() - 1, items.end());
}

} // namespace aisle
