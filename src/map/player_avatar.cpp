/*
 * Turns taps, drags and menu calls into the avatar's walk and the map camera's place. Awake caches
 * components and the model's pose, and Start measures the camera offset before it moves the avatar
 * to its spawn point. Each Update handles the tap, then the pan, then the glide. Pan and glide
 * write only cameraShift, which Update then adds to the avatar's position and the base offset. A
 * walk begins in GoToPoint and ends in FixedUpdate, which shows the path's end and switches to
 * IDLE on arrival. The view switches pause input, release the camera or move only the visible
 * model.
 */
#include "map/player_avatar.h"

#include "core/core_hooks.h"
#include "core/game.h"
#include "core/game_play.h"
#include "core/menu_hooks.h"
#include "core/registry.h"
#include "map/destination_point.h"
#include "map/map_progress.h"
#include "platform/animator.h"
#include "platform/application.h"
#include "platform/camera.h"
#include "platform/input.h"
#include "platform/layers.h"
#include "platform/navigation.h"
#include "platform/physics.h"
#include "platform/quality.h"
#include "platform/time.h"
#include "platform/ui/ui.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace aisle {

namespace {

constexpr float kReferenceWidth = 1080.0f, kReferenceHeight = 1920.0f;
constexpr float kMapMoveSpeed = 1.25f;
constexpr float kFadeSeconds = 0.1f;
constexpr float kPanTurnDegrees = -45.0f;
constexpr float kPanPixelsToUnits = 0.01f;
constexpr float kMapShadowDistance = 100.0f;
constexpr float kPanFollow = 3.0f;   // per second, of the way left to the finger's pan
constexpr float kGlideSpeed = 0.75f; // of the glide per second
// Compared with a squared length to spare the root: 0.05 is a speed of about 0.22 units per
// second.
constexpr float kStandingSpeedSquared = 0.05f;

// The map menu's state, when the scene has a menu that can say.
std::optional<MainMenuEnum> MapMenu() {
    // The empty result is a state of its own: it differs from START, so taps still walk, and it
    // does not equal PLAY, so drags do not pan.
    const auto& hook = MapMenuHooks::Get().getActiveMenu;
    if (!IsPresent(Game::mainUI) || !hook) return std::nullopt;
    return hook();
}

// Where the primary pointer is: the first finger while one touches, else the mouse.
glm::vec2 PrimaryPointer() {
    return Input::touchCount() > 0 ? Input::GetTouch(0).position : Input::mousePosition();
}

} // namespace

void PlayerAvatar::Awake() {
    // The map's camera looks down on whole streets.
    QualitySettings::SetShadowDistance(kMapShadowDistance);
    GamePlay::playerAvatar = this;
    cam = Camera::main();
    GamePlay::cam = cam;
    layerMask = LayerMask::Of(Layers::Ground);
    NavMeshAgent* walker = gameObject().GetComponent<NavMeshAgent>();
    agent = walker;
    // The scene's speed is kept once, so SetMoveSpeed scales from it each time and repeated calls
    // do not multiply up.
    baseSpeed = walker ? walker->speed : 0.0f;
    if (GameObject* model = avatar.get()) {
        animator = model->GetComponentInChildren<Animator>(true);
        // A view left without having been entered puts the model back where the scene has it.
        avatarPosition = model->transform().localPosition();
        avatarRotation = model->transform().localRotation();
        avatarScale = model->transform().localScale();
    }
    if (GameObject* marker = crystal.get()) {
        // Loose from the avatar, so it follows without turning with it.
        marker->transform().SetParent(nullptr, true);
        // Only the height is measured. x and z stay zero, so the marker is centred over the avatar
        // wherever the scene put it.
        crystalOffset.y = marker->transform().position().y - transform().position().y;
    }
    // Screen pixels to reference pixels, per axis: on a screen 540 wide the x factor is 2, so a
    // drag of 100 pixels counts as 200. The size is read here once.
    screenMultiply = {kReferenceWidth / static_cast<float>(Screen::width()),
                      kReferenceHeight / static_cast<float>(Screen::height())};
}

void PlayerAvatar::Start() {
    if (const Camera* eye = cam.get()) {
        // Must be measured before MoveToSpawnPoint: afterwards the avatar has moved and the offset
        // would contain the distance to the spawn point.
        baseCameraOffset = cameraOffset = eye->transform().position() - transform().position();
        baseCameraRotation = eye->transform().rotation();
    }
    MoveToSpawnPoint();
    SetMoveSpeed(kMapMoveSpeed);
    SetState(AVATARSTATE::IDLE);
}

void PlayerAvatar::MoveToSpawnPoint() {
    // A reference, so flattening y below also changes the stored point. Exactly zero means none,
    // so a point at the origin cannot be told from no store run.
    glm::vec3& spawn = MapProgress::spawnPointPosition;
    if (spawn == glm::vec3(0.0f)) return; // no store run before: the scene's place
    spawn.y = 0.0f;
    if (NavMeshAgent* walker = agent.get())
        walker->Warp(spawn);
    else
        transform().SetPosition(spawn);
    // Uses the avatar's position after the move, and places the camera even when isCameraFollow is
    // off and Update would leave it behind.
    if (Camera* eye = cam.get()) eye->transform().SetPosition(transform().position() + cameraOffset);
}

void PlayerAvatar::SetMoveSpeed(float n_speed) {
    if (Animator* a = animator.get()) a->SetSpeed(n_speed);
    if (NavMeshAgent* walker = agent.get()) walker->speed = baseSpeed * n_speed;
}

void PlayerAvatar::PlaAnimation(std::string_view name, float fadeTime) {
    if (Animator* a = animator.get()) a->CrossFade(name, fadeTime);
}

void PlayerAvatar::SetState(AVATARSTATE n_state) {
    // Entering the current state again does nothing, so a new tap during a walk does not restart
    // the walking animation.
    if (n_state == state) return;
    state = n_state;
    switch (state) {
    case AVATARSTATE::WALK:
        PlaAnimation("Walking", kFadeSeconds);
        break;
    case AVATARSTATE::IDLE:
        if (DestinationPoint* marker = destinationPoint.get()) marker->HidePoint();
        PlaAnimation("Idle", kFadeSeconds);
        break;
    case AVATARSTATE::EMPTY:
    case AVATARSTATE::TAKE:
        break;
    }
}

void PlayerAvatar::GoToPoint(const glm::vec3& pos) {
    if (NavMeshAgent* walker = agent.get()) walker->SetDestination(pos);
    // Hidden here because a tap during a walk never passes through IDLE. FixedUpdate shows the
    // marker again once the new path is planned.
    if (DestinationPoint* marker = destinationPoint.get()) marker->HidePoint();
    SetState(AVATARSTATE::WALK);
}

bool PlayerAvatar::ReachedDestinationOrGaveUp() const {
    const NavMeshAgent* walker = agent.get();
    if (!walker) return true; // nothing walks it anywhere
    // The order matters: while a path is being planned the remaining distance does not yet
    // describe it, and the walk could end before it began.
    if (walker->pathPending()) return false;
    if (walker->remainingDistance() > walker->stoppingDistance) return false;
    if (!walker->hasPath()) return true;
    const glm::vec3 v = walker->velocity();
    // Within stopping distance but still sliding at 0.3 units per second gives 0.09, not arrived;
    // at 0.2 it gives 0.04, arrived.
    return glm::dot(v, v) < kStandingSpeedSquared;
}

void PlayerAvatar::FixedUpdate() {
    if (state != AVATARSTATE::WALK) return;
    const NavMeshAgent* walker = agent.get();
    if (walker && walker->pathStatus() != NavMeshPathStatus::PathInvalid && !walker->pathPending())
        if (DestinationPoint* marker = destinationPoint.get()) marker->ShowPoint(walker->pathEndPosition());
    // Comes after ShowPoint, so on the arriving step the IDLE switch hides the marker last and it
    // does not stay on the ground.
    if (ReachedDestinationOrGaveUp()) SetState(AVATARSTATE::IDLE);
}

// ---- every frame ----

void PlayerAvatar::Update() {
    const std::optional<MainMenuEnum> menu = MapMenu();
    if (menu != MainMenuEnum::START) TapToWalk();
    if (menu == MainMenuEnum::PLAY) PanCamera();
    if (isTargetCamera) GlideCamera();
    // Runs after pan and glide, so the camera uses this frame's shift. With follow off, the camera
    // stays where a menu put it.
    if (isCameraFollow)
        if (Camera* eye = cam.get()) {
            cameraOffset = baseCameraOffset;
            eye->transform().SetPosition(transform().position() + baseCameraOffset + cameraShift);
        }
    if (GameObject* marker = crystal.get())
        marker->transform().SetPosition(transform().position() + crystalOffset);
}

void PlayerAvatar::TapToWalk() {
    // Drops one frame of tap input, so the press or release that switched a view does not also
    // send the avatar walking. The flag is cleared only here, so one set while the menu is in
    // START waits until that state ends.
    if (isSkipInput) {
        isSkipInput = false;
        return;
    }
    // Decided at the press and remembered until the release, which may happen somewhere else on
    // the screen.
    if (Input::GetMouseButtonDown()) isTouchOnUI = UI::HitTest(PrimaryPointer()) != nullptr;
    if (!Input::GetMouseButtonUp() || isInputPause || isTargetCamera) return;
    if (isShifted) {
        isShifted = false; // a drag, not a tap
        return;
    }
    if (isTouchOnUI) {
        isTouchOnUI = false; // the interface's touch
        return;
    }
    const Camera* eye = cam.get();
    if (!eye) return;
    RaycastHit hit;
    if (Physics::Raycast(eye->ScreenPointToRay(Input::mousePosition()), hit, Physics::kInfinity, layerMask))
        GoToPoint(hit.point);
}

void PlayerAvatar::PanCamera() {
    // Recorded even during a glide, so a finger still down when the glide ends pans from its own
    // press and not from an older one.
    if (Input::GetMouseButtonDown()) {
        const glm::vec2 at = Input::mousePosition();
        startTouchPosition = {at.x, at.y, 0.0f};
    }
    // A glide owns the camera: the finger neither pans it nor lets it drift back.
    if (isTargetCamera) return;
    // The share of the remaining way covered this frame: 0.15 for a frame of 0.05 s. The clamp
    // makes a frame of 0.5 s land on the target instead of overshooting it.
    const float follow = std::clamp(kPanFollow * Time::deltaTime(), 0.0f, 1.0f);
    if (Input::GetMouseButton() && !isInputPause) {
        const glm::vec2 at = Input::mousePosition();
        // Start minus current, so the camera moves against the finger and the town seems to be
        // dragged along with it.
        deltaTouch = {(startTouchPosition.x - at.x) * screenMultiply.x,
                      (startTouchPosition.y - at.y) * screenMultiply.y};
        // Screen axes into the town's, which the camera sees turned by 45 degrees.
        const float a = glm::radians(kPanTurnDegrees);
        // A plain rotation: a delta of (100, 0) becomes about (70.7, -70.7), which after scaling
        // is a shift of 0.71 units along x and -0.71 along z.
        const float x = deltaTouch.x * std::cos(a) - deltaTouch.y * std::sin(a);
        const float y = deltaTouch.x * std::sin(a) + deltaTouch.y * std::cos(a);
        tempCameraShift = {x, 0.0f, y};
        // Tested while the shift is still in pixels. The flag holds until the release, so dragging
        // back to the start does not turn the drag into a tap.
        if (glm::length(tempCameraShift) > kShiftThreshold / screenMultiply.x) isShifted = true;
        tempCameraShift *= kPanPixelsToUnits;
        cameraShift += (tempCameraShift - cameraShift) * follow;
    } else {
        cameraShift -= cameraShift * follow;
    }
}

void PlayerAvatar::GlideCamera() {
    // Three phases, chosen by the timers: move, hold, hand over. With a delay of 2 s the menu gets
    // control about 3.3 s after the start; with no delay, on the frame after arrival.
    if (shiftCameraTimer < 1.0f) {
        shiftCameraTimer += kGlideSpeed * Time::deltaTime();
        cameraShift = cameraBaseTargetShift +
                      (cameraTargetShift - cameraBaseTargetShift) * std::clamp(shiftCameraTimer, 0.0f, 1.0f);
        // The timer passes 1 once per glide, so the callback runs once, while isTargetCamera still
        // blocks taps and pans.
        if (shiftCameraTimer >= 1.0f && OnTargetComplete) OnTargetComplete();
    } else if (targetCameraDelay > 0.0f) {
        targetCameraDelay -= Time::deltaTime();
    } else {
        // Cleared before the hook is called, so a glide that the hook starts keeps its flag. The
        // shift stays as it is until PanCamera eases it back.
        isTargetCamera = false;
        if (IsPresent(Game::mainUI)) CallHook(MapMenuHooks::Get().activeAfterCameraPlay);
    }
}

void PlayerAvatar::SetCameraShiftTarget(const Transform& target, float delay,
                                        std::function<void()> OnComplete) {
    OnTargetComplete = std::move(OnComplete);
    shiftCameraTimer = 0.0f;
    isTargetCamera = true;
    targetCameraDelay = delay;
    const glm::vec3 to = target.position(), from = transform().position();
    // Relative to the avatar at the time of the call, without height: avatar (10, 0, 4) and target
    // (16, 3, 1) give (6, 0, -3). If the avatar walks on, the camera's goal moves with it.
    cameraTargetShift = {to.x - from.x, 0.0f, to.z - from.z};
    // Starting from the current shift keeps the camera from jumping when a glide begins during a
    // pan or another glide.
    cameraBaseTargetShift = cameraShift;
}

// ---- view switches ----

void PlayerAvatar::OnLostFocusUI() {
    isInputPause = true;
    isSkipInput = true;
    isCameraFollow = false;
    // Sending the agent to its own position ends the walk; the switch to IDLE is left to
    // FixedUpdate.
    if (state == AVATARSTATE::WALK)
        if (NavMeshAgent* walker = agent.get()) walker->SetDestination(transform().position());
}

void PlayerAvatar::OnCameraPlayPosition() {
    isInputPause = false;
    isSkipInput = true;
    isCameraFollow = true;
    if (Camera* eye = cam.get()) {
        eye->transform().SetPosition(transform().position() + cameraOffset);
        // Update sets only the camera's position, so a rotation changed by a menu has to be put
        // back here.
        eye->transform().SetRotation(baseCameraRotation);
    }
}

void PlayerAvatar::SavePose() {
    if (const GameObject* model = avatar.get()) {
        avatarPosition = model->transform().localPosition();
        avatarRotation = model->transform().localRotation();
        avatarScale = model->transform().localScale();
    }
}

void PlayerAvatar::RestorePose() {
    if (GameObject* model = avatar.get()) {
        model->transform().SetLocalPosition(avatarPosition);
        model->transform().SetLocalRotation(avatarRotation);
        model->transform().SetLocalScale(avatarScale);
    }
}

void PlayerAvatar::OnWardrobeView() {
    isSkipInput = true;
    isInWardrobe = true;
    // Saved before the model moves, or RestorePose would put it back on the stand. If there is no
    // stand the model stays in place.
    SavePose();
    const auto& hook = WardrobeHooks::Get().wardrobePoint;
    const Transform* stand = IsPresent(GamePlay::clothesLibrary) && hook ? hook() : nullptr;
    if (GameObject* model = avatar.get(); model && stand) {
        model->transform().SetPosition(stand->position());
        model->transform().SetRotation(stand->rotation());
    }
}

void PlayerAvatar::OnWardrobeViewLost() {
    isSkipInput = true;
    // Leaving without having entered must not touch the model's pose.
    if (!isInWardrobe) return;
    isInWardrobe = false;
    RestorePose();
}

void PlayerAvatar::OnBattleView() {
    isSkipInput = true;
    SavePose();
    const auto& hook = WardrobeHooks::Get().battlePlayerPoint;
    const Transform* stand = IsPresent(GamePlay::fashionBattle) && hook ? hook() : nullptr;
    // Only the position is taken from the stand, so the model keeps its facing, unlike in the
    // wardrobe.
    if (stand) SetAvatarPosition(stand->position());
}

void PlayerAvatar::OnBattleViewLost() {
    isSkipInput = true;
    RestorePose();
}

void PlayerAvatar::SetAvatarPosition(const glm::vec3& pos) {
    if (GameObject* model = avatar.get()) model->transform().SetPosition(pos);
}

} // namespace aisle
