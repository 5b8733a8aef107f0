/*
 * Runs a grabbing hand as a small state machine stepped in FixedUpdate. SetStealingRack supplies
 * the rack and ActiveHand the trigger; when the armed timer runs out, FixedUpdate picks a product
 * and StartStealing aims the reach. StepMotion then takes stateID from 0 (out) through 1 (back) to
 * 2 (finished), and isDone holds it still between grabs. Once maxStealCount is zero or less, the
 * component hides the hand and deactivates its own object.
 */
#include "store/floor/stealing_hand.h"

#include "core/game_play.h"
#include "core/motion.h"
#include "platform/scene.h"
#include "platform/time.h"
#include "store/floor/item.h"
#include "store/floor/look_turn.h"
#include "store/floor/rack.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

namespace aisle {

namespace {

constexpr float kHoldFade = 0.1f;
constexpr float kNextDelay = 0.5f;
// Inclusive: at level 1 Start destroys the hand, at level 2 it stays.
constexpr int kLastLevelWithout = 1;

} // namespace

void StealingHand::Awake() {
    if (Animator* animator = handAnimator.get()) animator->Play("Action");
}

void StealingHand::Start() {
    // The saved level is loaded while the scene's objects are created, so it
    // is read here rather than at creation.
    if (GamePlay::level <= kLastLevelWithout) {
        if (GameObject* hand = stealingHand.get()) Scene::Destroy(hand);
        if (GameObject* marker = attantion.get()) Scene::Destroy(marker);
        Scene::Destroy(&gameObject());
        return;
    }
    // Both are local positions, because StepTo moves localPosition. The hand returns to
    // basePosition after a grab, while StartStealing replaces frontPosition.
    basePosition = transform().localPosition();
    frontPosition = basePosition + glm::vec3(0.0f, 0.0f, kReach);
    SetShown(false);
}

void StealingHand::SetStealingRack(Rack* s_rack, int count) {
    rack = s_rack;
    maxStealCount = count;
}

void StealingHand::SetShown(bool shown) {
    if (GameObject* hand = stealingHand.get()) hand->SetActive(shown);
    if (GameObject* marker = attantion.get()) marker->SetActive(shown);
}

bool StealingHand::StepTo(const glm::vec3& target, float speed) {
    Transform& t = transform();
    t.SetLocalPosition(MoveTowards(t.localPosition(), target, speed * Time::fixedDeltaTime));
    return glm::distance(t.localPosition(), target) < kArriveDistance;
}

void StealingHand::StepMotion() {
    if (isDone) return;
    if (stateID == 0) {
        if (!StepTo(frontPosition, kOutSpeed)) return;
        Item* item = targetItem.get();
        // A product already in the cart is not attached, but the hand still makes its return trip.
        if (item && !item->inCart) {
            Transform* holder = stealingHand ? &stealingHand->transform() : &transform();
            item->transform().SetParent(holder, true);
        }
        stateID = 1;
        if (Animator* animator = handAnimator.get()) animator->CrossFade("Hand", kHoldFade);
    } else if (stateID == 1) {
        if (!StepTo(basePosition, kBackSpeed)) return;
        --maxStealCount;
        if (Rack* r = rack.get())
            if (Item* item = targetItem.get()) r->DestroyItem(item);
        targetItem.Reset();
        stateID = 2;
        isDone = true;
    }
}

// The motion is stepped first, so a last grab that brings the count to zero shuts the hand down in
// the same tick.
void StealingHand::FixedUpdate() {
    StepMotion();
    Rack* r = rack.get();
    if (maxStealCount > 0 && r) {
        if (const Transform* s = shopper.get()) {
            const glm::vec3 rackAt = r->transform().position();
            const glm::vec3 shopperAt = s->position();
            const float d = glm::distance(rackAt, shopperAt);
            // Nearness alone is not enough. With equal x and y and the rack at z 5, a shopper at z
            // 4.2 shows the hand (0.8 away, lower z), while one at z 5.3 hides it although only
            // 0.3 away.
            if (!isWork && d < kNearRack && rackAt.z > shopperAt.z) {
                isWork = true;
                SetShown(true);
            } else if (isWork && (d > kNearRack || rackAt.z < shopperAt.z)) {
                isWork = false;
                SetShown(false);
            }
        }
        if (isCanTouch) {
            timer -= Time::fixedDeltaTime;
            if (timer <= 0.0f) {
                isCanTouch = false;
                timer = kNextDelay;
                if (Item* item = r->GetDiscountItemOnShelf()) {
                    // Marked taken at once, so the player can no longer have it.
                    item->isTouched = true;
                    StartStealing(item->transform().position(), item);
                } else {
                    // With nothing left to take, the zero makes the check below deactivate the
                    // hand in this tick.
                    maxStealCount = 0;
                }
            }
        }
    }
    if (maxStealCount <= 0) {
        SetShown(false);
        gameObject().SetActive(false);
    }
}

void StealingHand::StartStealing(const glm::vec3& point, Item* item) {
    timer = 1.0f;
    targetItem = item;
    Transform& t = transform();
    // The turn comes first because the reach is laid along the forward axis of the rotation it
    // leaves.
    TurnToward(t, point, 1.0f);
    const float distance = glm::distance(t.position(), point);
    frontPosition = t.localPosition() + (t.localRotation() * glm::vec3(0.0f, 0.0f, 1.0f)) * distance;
    stateID = 0;
    if (Animator* animator = handAnimator.get()) animator->Play("Action");
    isDone = false;
}

} // namespace aisle
