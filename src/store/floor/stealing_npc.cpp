/*
 * Steps a thief through hiding, showing, waiting and stealing in fixed ticks. FixedUpdate drives
 * the outer state, npcState; while that is STEALING, StepSteal runs an inner sequence in stateID,
 * 0 for reaching and 1 for pulling back, and FinishSteal closes it. CheckSteal starts a theft from
 * READY once isCanSteal is armed and timer has run down. When nothing is left to steal, CheckSteal
 * and FinishSteal set isDisabled and choose HIDING themselves, and HIDE then switches the object
 * off. The thief cannot show before SetStealingRack has supplied a rack.
 */
#include "store/floor/stealing_npc.h"

#include "core/game_play.h"
#include "core/motion.h"
#include "platform/physics.h"
#include "platform/random.h"
#include "platform/scene.h"
#include "platform/time.h"
#include "store/floor/item.h"
#include "store/floor/rack.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

namespace aisle {

namespace {

constexpr float kTakeFade = 0.05f;
constexpr float kIdleFadeAfterTheft = 0.2f;
constexpr float kIdleFade = 0.1f;

} // namespace

void StealingNPC::Awake() {
    GamePlay::stealingNPC = this;
}

void StealingNPC::Start() {
    // No thief before level 6. The level is read at Start, not at creation:
    // the store scene's own boot loads the saved level while the scene's
    // objects are created. It is checked before the look is drawn so the early
    // stores draw nothing from the shared generator for a thief.
    if (GamePlay::level < kFirstLevel) {
        if (Animator* body = animator.get()) Scene::Destroy(&body->gameObject());
        Scene::Destroy(&gameObject());
        return;
    }
    RandomiseLook();
    if (Transform* hand = handTarget.get()) baseRotation = hand->rotation();
    Transform& t = transform();
    // The placed pose must be read before the thief is moved to the hidden one. Placed at local x
    // 0, it hides at -0.5.
    npcShowPosition = t.localPosition();
    npcHidePosition = npcShowPosition - glm::vec3(kHideShift, 0.0f, 0.0f);
    t.SetLocalPosition(npcHidePosition);
    SetBodyVisible(false);
}

void StealingNPC::OnDestroy() {
    // Cleared only while the entry still names this thief, so destroying an old one does not
    // unregister a newer one.
    if (GamePlay::stealingNPC.get() == this) GamePlay::stealingNPC.Reset();
}

void StealingNPC::RandomiseLook() {
    if (!hairs.empty()) {
        const auto pick = static_cast<size_t>(Random::Range(0, static_cast<int>(hairs.size())));
        for (size_t i = 0; i < hairs.size(); ++i)
            if (GameObject* hair = hairs[i].get()) hair->SetActive(i == pick);
    }
    MeshRenderer* body = meshRenderer.get();
    if (!body || body->materials.size() <= static_cast<size_t>(kBodyHueMaterial)) return;
    Color& color = body->materials[kBodyHueMaterial].color;
    float h = 0.0f, s = 0.0f, v = 0.0f;
    Color::RGBToHSV(color, h, s, v);
    const float alpha = color.a;
    // Only the hue is drawn; saturation and value are kept. Alpha is put back afterwards because
    // HSV has no place for it.
    color = Color::HSVToRGB(Random::value(), s, v);
    color.a = alpha;
}

void StealingNPC::SetStealingRack(Rack* s_rack, int count) {
    rack = s_rack;
    maxStealCount = count;
    // The thief's spot follows the rack the list chose; the thief itself
    // stays at its hidden pose on the spot until the shopper comes near.
    if (s_rack)
        if (Transform* spot = thiefSpot.get()) spot->SetPosition(s_rack->transform().position() + rackOffset);
}

void StealingNPC::ToIdle() {
    if (Animator* body = animator.get()) body->CrossFade("Idle", kIdleFade);
}

// Not the exact opposite of HideTest: at a distance of exactly 1.2, or at equal z within range,
// both are false and the thief keeps its state. Without a rack or shopper this answers no and
// HideTest yes, which keeps the thief hidden.
bool StealingNPC::ShowTest() const {
    const Rack* r = rack.get();
    const Transform* s = shopper.get();
    if (!r || !s) return false;
    const glm::vec3 rackAt = r->transform().position();
    const glm::vec3 shopperAt = s->position();
    return glm::distance(rackAt, shopperAt) < kNearRack && rackAt.z > shopperAt.z;
}

bool StealingNPC::HideTest() const {
    const Rack* r = rack.get();
    const Transform* s = shopper.get();
    if (!r || !s) return true;
    const glm::vec3 rackAt = r->transform().position();
    const glm::vec3 shopperAt = s->position();
    return glm::distance(rackAt, shopperAt) > kNearRack || rackAt.z < shopperAt.z;
}

// Tests the distance before moving and snaps onto the target from 0.1 or less, so the pose ends
// exact. The 0.5 slide at speed 2.0 moves for about 0.2 seconds and snaps the rest.
bool StealingNPC::MoveToLocal(const glm::vec3& target, float speed) {
    Transform& t = transform();
    if (glm::distance(t.localPosition(), target) > kArriveDistance) {
        t.SetLocalPosition(MoveTowards(t.localPosition(), target, speed * Time::fixedDeltaTime));
        return false;
    }
    t.SetLocalPosition(target);
    return true;
}

void StealingNPC::SetBodyVisible(bool visible) {
    if (Animator* body = animator.get()) body->gameObject().SetActive(visible);
}

void StealingNPC::FixedUpdate() {
    switch (npcState) {
    case STEALSTATE::HIDE:
        if (isDisabled) {
            gameObject().SetActive(false);
            return;
        }
        if (ShowTest()) {
            npcState = STEALSTATE::SHOWING;
            SetBodyVisible(true);
        }
        break;
    case STEALSTATE::SHOWING:
        if (MoveToLocal(npcShowPosition, kBodySpeed)) npcState = STEALSTATE::SHOW;
        break;
    case STEALSTATE::SHOW:
        npcState = STEALSTATE::READY;
        break;
    case STEALSTATE::READY:
        if (HideTest()) npcState = STEALSTATE::HIDING;
        // A false result must leave npcState alone, since CheckSteal may already have set it to
        // HIDING on finding the shelf empty.
        if (CheckSteal()) npcState = STEALSTATE::STEALING;
        break;
    case STEALSTATE::STEALING: {
        // FinishedLast needs no branch: FinishSteal has already set npcState to HIDING, and
        // writing READY here would undo that.
        const Motion motion = StepSteal();
        if (motion == Motion::FinishedMore) {
            npcState = STEALSTATE::READY;
        } else if (motion == Motion::Running && HideTest()) {
            // Walking off mid-theft ends it where it is; a theft that just
            // ended is not ended a second time (that would spend a theft twice).
            FinishSteal();
            npcState = STEALSTATE::READY;
        }
        break;
    }
    case STEALSTATE::HIDING:
        if (MoveToLocal(npcHidePosition, kBodySpeed)) {
            npcState = STEALSTATE::HIDE;
            SetBodyVisible(false);
        }
        break;
    case STEALSTATE::EMPTY:
        break;
    }
}

bool StealingNPC::CheckSteal() {
    if (!isCanSteal) return false;
    // The delay runs only while armed, so it starts counting at a take.
    if (timer > 0.0f) {
        // The theft starts on the tick after the timer reaches zero. With a step of 0.25, a timer
        // of 1.0 takes four armed ticks to run down and the fifth steals.
        timer -= Time::fixedDeltaTime;
        return false;
    }
    isCanSteal = false;
    timer = kNextDelay;
    Rack* r = rack.get();
    if (Item* item = r ? r->GetDiscountItemOnShelf() : nullptr) {
        StartStealing(item);
        return true;
    }
    isDisabled = true;
    maxStealCount = 0;
    npcState = STEALSTATE::HIDING;
    return false;
}

void StealingNPC::StartStealing(Item* n_item) {
    Transform* hand = handTarget.get();
    const glm::vec3 handAt = hand ? hand->position() : transform().position();
    // The hand's rest place is kept twice: handOffset relative to the thief, for the final reset
    // in FinishSteal, and basePosition in world space, as the goal of the pull back.
    handOffset = handAt - transform().position();
    moveSpeedHand = 2.0f;
    targetItem = n_item;
    basePosition = handAt;
    isDone = false;
    if (Animator* body = animator.get()) body->CrossFade("Take", kTakeFade);
    stateID = 0;
    timer = kFirstDelay;
}

StealingNPC::Motion StealingNPC::StepSteal() {
    if (isDone) return Motion::Running;
    Transform* hand = handTarget.get();
    const float step = moveSpeedHand * Time::fixedDeltaTime;
    if (stateID == 0) {
        Item* item = targetItem.get();
        // If the product vanished or there is no hand, the reach is skipped; without a hand, the
        // next step finishes the theft at once.
        if (!item || !hand) {
            stateID = 1;
            return Motion::Running;
        }
        const glm::vec3 itemAt = item->transform().position();
        const glm::vec3 aim = itemAt + targetOffset;
        if (Transform* head = headTarget.get())
            head->SetPosition(glm::mix(head->position(), itemAt, std::clamp(step, 0.0f, 1.0f)));
        hand->SetPosition(MoveTowards(hand->position(), aim, step));
        // Measured after the step, so the arrival test sees the hand's new position. The length
        // guard below avoids dividing by zero, and the dot guard skips directions almost parallel
        // to up, from which no look rotation can be built.
        const glm::vec3 way = aim - hand->position();
        const float length = glm::length(way);
        const glm::vec3 up(0.0f, 1.0f, 0.0f);
        // Objects look along +z; the hand's palm is a quarter turn about x from that.
        if (length > 1e-5f && std::abs(glm::dot(way / length, up)) < 0.9999f)
            hand->SetRotation(glm::quatLookAtLH(way / length, up) *
                              glm::angleAxis(glm::radians(90.0f), glm::vec3(1.0f, 0.0f, 0.0f)));
        // The aim lies 0.2 above the product: for one at y 1.0 the hand stops within 0.1 of y 1.2.
        // The product is then moved to the hand, 0.05 lower on each axis, before it is attached.
        if (length < kArriveDistance) {
            // A product the player already took is left where it is.
            if (!item->inCart && !item->isTouched) {
                if (auto* col = item->gameObject().GetComponent<BoxCollider>()) col->SetEnabled(false);
                item->transform().SetPosition(hand->position() + itemOffset);
                item->transform().SetParent(hand, true);
            }
            stateID = 1;
        }
        return Motion::Running;
    }
    if (stateID == 1) {
        if (!hand) return FinishSteal();
        hand->SetPosition(MoveTowards(hand->position(), basePosition, step));
        // Turns by a fraction of the remaining angle, 0.04 of it at a step of 0.02 seconds, so it
        // approaches baseRotation without landing on it. FinishSteal sets the exact rotation.
        hand->SetRotation(glm::slerp(hand->rotation(), baseRotation, std::clamp(step, 0.0f, 1.0f)));
        if (glm::distance(hand->position(), basePosition) < kArriveDistance) return FinishSteal();
    }
    return Motion::Running;
}

StealingNPC::Motion StealingNPC::FinishSteal() {
    if (Transform* hand = handTarget.get()) {
        hand->SetPosition(transform().position() + handOffset);
        hand->SetRotation(baseRotation);
    }
    // A theft is spent even when the player got the product first; only the removal below depends
    // on that.
    --maxStealCount;
    Item* item = targetItem.get();
    if (item && !item->inCart && !item->isTouched)
        if (Rack* r = rack.get()) r->DestroyItem(item);
    targetItem.Reset();
    stateID = 2;
    isDone = true;
    if (Animator* body = animator.get()) body->CrossFade("Idle", kIdleFadeAfterTheft);
    // Asked after the removal, so the shelf is judged without the stolen product. A count of 2
    // drops to 1 and goes on only if another product is found; a count of 1 drops to 0 and ends.
    if (maxStealCount != 0 && HasAvailableItem()) return Motion::FinishedMore;
    isDisabled = true;
    npcState = STEALSTATE::HIDING;
    return Motion::FinishedLast;
}

bool StealingNPC::HasAvailableItem() const {
    const Rack* r = rack.get();
    return r && r->GetDiscountItemOnShelf() != nullptr;
}

} // namespace aisle
