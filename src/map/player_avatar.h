#pragma once
// PlayerAvatar: the player's character on the world map and the map camera
// that follows it.
//
// A navigation-mesh agent on the same object walks it: a tap on the Ground
// layer sends it there, and the destination marker shows where the path ends.
// The camera keeps its offset from the avatar as the scene placed it; while
// the map menu is in PLAY a drag pans it away (turned by -45 degrees, to match
// the camera's view of the town) and it glides back once the finger lifts. A
// drag longer than the threshold is no tap, and a press that began on the
// interface walks nowhere. The menu glides the camera to a point, holds it
// there and is told when it is done; full-screen menus take the input and the
// camera away. The visible model (`avatar`, a child with the Animator) is
// moved to the wardrobe and battle stands and back; the `crystal` marker
// keeps its height above the avatar without turning with it.
//
// Scene data, e.g.
//   { "type": "PlayerAvatar", "avatar": "avatarModel", "destinationPoint": "destination",
//     "crystal": "crystal", "isCameraFollow": true }
// beside a NavMeshAgent (whose speed is the walking speed at a move speed of 1).
#include "platform/component.h"
#include "platform/reflect.h"

#include <array>
#include <cstdint>
#include <functional>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <string_view>

namespace aisle {

class Animator;
class Camera;
class DestinationPoint;
class NavMeshAgent;

enum class AVATARSTATE { EMPTY = 0, IDLE = 1, WALK = 2, TAKE = 3 };

template <> struct EnumNames<AVATARSTATE> {
    static constexpr std::array<std::string_view, 4> names{"EMPTY", "IDLE", "WALK", "TAKE"};
};

class PlayerAvatar : public Component {
  public:
    static constexpr std::string_view kTypeName = "PlayerAvatar";
    template <class F> static void Reflect(F& f) {
        f.data("avatar", &PlayerAvatar::avatar)
            .data("destinationPoint", &PlayerAvatar::destinationPoint)
            .data("crystal", &PlayerAvatar::crystal)
            .data("isCameraFollow", &PlayerAvatar::isCameraFollow)
            .state("state", &PlayerAvatar::state)
            .state("layerMask", &PlayerAvatar::layerMask)
            .state("baseSpeed", &PlayerAvatar::baseSpeed)
            .state("baseCameraOffset", &PlayerAvatar::baseCameraOffset)
            .state("cameraOffset", &PlayerAvatar::cameraOffset)
            .state("baseCameraRotation", &PlayerAvatar::baseCameraRotation)
            .state("cameraShift", &PlayerAvatar::cameraShift)
            .state("tempCameraShift", &PlayerAvatar::tempCameraShift)
            .state("cameraTargetShift", &PlayerAvatar::cameraTargetShift)
            .state("cameraBaseTargetShift", &PlayerAvatar::cameraBaseTargetShift)
            .state("startTouchPosition", &PlayerAvatar::startTouchPosition)
            .state("deltaTouch", &PlayerAvatar::deltaTouch)
            .state("screenMultiply", &PlayerAvatar::screenMultiply)
            .state("crystalOffset", &PlayerAvatar::crystalOffset)
            .state("isInputPause", &PlayerAvatar::isInputPause)
            .state("isSkipInput", &PlayerAvatar::isSkipInput)
            .state("isShifted", &PlayerAvatar::isShifted)
            .state("isTouchOnUI", &PlayerAvatar::isTouchOnUI)
            .state("isTargetCamera", &PlayerAvatar::isTargetCamera)
            .state("targetCameraDelay", &PlayerAvatar::targetCameraDelay)
            .state("shiftCameraTimer", &PlayerAvatar::shiftCameraTimer)
            .state("avatarPosition", &PlayerAvatar::avatarPosition)
            .state("avatarScale", &PlayerAvatar::avatarScale)
            .state("avatarRotation", &PlayerAvatar::avatarRotation)
            .state("isInWardrobe", &PlayerAvatar::isInWardrobe)
            .method("OnLostFocusUI", &PlayerAvatar::OnLostFocusUI)
            .method("OnCameraPlayPosition", &PlayerAvatar::OnCameraPlayPosition)
            .method("OnWardrobeView", &PlayerAvatar::OnWardrobeView)
            .method("OnWardrobeViewLost", &PlayerAvatar::OnWardrobeViewLost)
            .method("OnBattleView", &PlayerAvatar::OnBattleView)
            .method("OnBattleViewLost", &PlayerAvatar::OnBattleViewLost)
            .method("SkipInput", &PlayerAvatar::SkipInput);
    }

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void Update() override;

    void GoToPoint(const glm::vec3& pos);
    void SetState(AVATARSTATE n_state);
    AVATARSTATE GetState() const { return state; }
    // The animation's playback speed and the walking speed, as a factor on
    // the agent's speed in the scene.
    void SetMoveSpeed(float n_speed);
    void PlaAnimation(std::string_view name, float fadeTime);
    // Glides the camera over `target` in about 1.33 s, holds it `delay`
    // seconds, then hands over to the menu; OnComplete runs on arrival.
    void SetCameraShiftTarget(const Transform& target, float delay, std::function<void()> OnComplete);
    // Planned, within the agent's stopping distance, and standing (or
    // without a path: a destination it could not plan is given up).
    bool ReachedDestinationOrGaveUp() const;

    // View switches of the menu controller and the fashion battle.
    void OnLostFocusUI();
    void OnCameraPlayPosition();
    void OnWardrobeView();
    void OnWardrobeViewLost();
    void OnBattleView();
    void OnBattleViewLost();
    void SkipInput() { isSkipInput = true; }
    // Places the visible model only.
    void SetAvatarPosition(const glm::vec3& pos);

    // ---- scene data ----
    Ref<GameObject> avatar;
    Ref<DestinationPoint> destinationPoint;
    Ref<GameObject> crystal;
    bool isCameraFollow = true;

    // ---- working state ----
    AVATARSTATE state = AVATARSTATE::EMPTY;
    uint32_t layerMask = 0;
    float baseSpeed = 0.0f;
    glm::vec3 baseCameraOffset{0.0f};
    glm::vec3 cameraOffset{0.0f};
    glm::quat baseCameraRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 cameraShift{0.0f};
    glm::vec3 tempCameraShift{0.0f};
    glm::vec3 cameraTargetShift{0.0f};
    glm::vec3 cameraBaseTargetShift{0.0f};
    glm::vec3 startTouchPosition{0.0f};
    glm::vec2 deltaTouch{0.0f};
    glm::vec2 screenMultiply{1.0f};
    glm::vec3 crystalOffset{0.0f};
    bool isInputPause = false;
    bool isSkipInput = false;
    bool isShifted = false;
    bool isTouchOnUI = false;
    bool isTargetCamera = false;
    float targetCameraDelay = 0.0f;
    float shiftCameraTimer = 0.0f;
    std::function<void()> OnTargetComplete;
    // The model's pose before a wardrobe or battle view, relative to the
    // avatar: put back, it stands on the avatar wherever that is.
    glm::vec3 avatarPosition{0.0f};
    glm::vec3 avatarScale{1.0f};
    glm::quat avatarRotation{1.0f, 0.0f, 0.0f, 0.0f};
    bool isInWardrobe = false;

    // The drag, in reference pixels, past which a touch pans instead of tapping.
    static constexpr float kShiftThreshold = 250.0f;

  private:
    void TapToWalk();
    void PanCamera();
    void GlideCamera();
    void SavePose();
    void RestorePose();
    // Where the avatar stands after a store run, if the map was left for one.
    void MoveToSpawnPoint();

    Ref<NavMeshAgent> agent;
    Ref<Animator> animator;
    Ref<Camera> cam;
};

} // namespace aisle
