/*
 * Turns a tap into an opened box. Update casts a ray from the camera and calls StartOpening on a
 * hit; the animation's events then come back through OnAnimationEvent to raise the effect and run
 * Open, which takes the box from the vault's stock and starts the slots.
 */
#include "wardrobe/loot_box.h"

#include "core/game_play.h"
#include "core/registry.h"
#include "platform/animator.h"
#include "platform/camera.h"
#include "platform/input.h"
#include "platform/physics.h"
#include "platform/scene.h"
#include "platform/time.h"
#include "wardrobe/loot_vault.h"

namespace aisle {

namespace {
constexpr const char* kOpeningState = "Opening";
constexpr float kWaitingDegreesPerSecond = 25.0f;
constexpr float kLidOpenDegrees = 110.0f; // hinged at the back, it opens away from the camera
} // namespace

void LootBox::Awake() {
    animator = gameObject().GetComponent<Animator>();
}

void LootBox::Update() {
    Animator* a = animator.get();
    const bool opening = a && a->IsInState(kOpeningState);
    // The time is capped at 1, so the lid stands at 55 degrees halfway through and holds at 110 if
    // the state runs on.
    if (opening && lid)
        lid->SetLocalRotation(
            Transform::EulerToQuat({kLidOpenDegrees * std::min(a->normalizedTime(), 1.0f), 0, 0}));
    // A waiting box turns on its stand, asking to be opened.
    if (!opening && !isOpen)
        transform().SetLocalRotation(
            transform().localRotation() *
            Transform::EulerToQuat({0.0f, kWaitingDegreesPerSecond * Time::deltaTime(), 0.0f}));

    if (!Input::GetMouseButtonDown(0) || !IsPresent(GamePlay::cam)) return;
    RaycastHit hit;
    if (!Physics::Raycast(GamePlay::cam->ScreenPointToRay(Input::mousePosition()), hit)) return;
    if (hit.collider && &hit.collider->gameObject() == &gameObject()) StartOpening();
}

void LootBox::StartOpening() {
    Animator* a = animator.get();
    if (!a) return;
    // With the collider off, a second tap's ray cannot hit the box and restart its animation.
    if (auto* col = gameObject().GetComponent<BoxCollider>()) col->SetEnabled(false);
    a->Play(kOpeningState);
}

void LootBox::OnAnimationEvent(std::string_view name) {
    if (name == "CreateFX")
        CreateFX();
    else if (name == "Open")
        Open();
}

void LootBox::CreateFX() {
    if (openFX.empty()) return;
    if (GameObject* fx = Scene::Instantiate(openFX))
        fx->transform().SetPosition(transform().position() + offsetFX);
}

void LootBox::Open() {
    if (isOpen) return; // the roller runs once per box
    // Stock and box in hand change together: with 3 boxes the count drops to 2, and
    // LootBoxSave::Counts still reports 3 until the prize is taken.
    LootVault::AddBoxes(rarity, -1);
    LootVault::boxInHand = static_cast<int32_t>(rarity);
    isOpen = true;
    // Comes after the count is lowered, because ShowSlots puts that count on the buttons.
    if (IsPresent(GamePlay::lootVault)) GamePlay::lootVault->ShowSlots(rarity);
}

} // namespace aisle
