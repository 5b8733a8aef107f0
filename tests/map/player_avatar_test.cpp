// The map avatar driven headless by the pointer: tap to walk on the ground,
// the camera's follow, pan and glide, the view switches, the spawn point and
// the map tutorial, on a small map of its own (fixtures/scenes/AvatarMap.json)
// with the real map menu.
#include "support/fixture_world.h"

#include "core/core_hooks.h"
#include "core/game.h"
#include "core/game_play.h"
#include "engine/platform_state.h"
#include "engine/runtime.h"
#include "map/destination_point.h"
#include "map/map_progress.h"
#include "map/player_avatar.h"
#include "map/tutorial_map.h"
#include "platform/animator.h"
#include "platform/camera.h"
#include "platform/layers.h"
#include "platform/navigation.h"
#include "platform/physics.h"
#include "platform/scene.h"
#include "platform/static_holders.h"
#include "platform/time.h"
#include "platform/ui/rect_transform.h"
#include "store/shopper/pointer_script.h"
#include "ui/main_ui.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace aisle {
namespace {

// Runs the map scene frame by frame at a fixed step and compares the avatar, its camera, its model
// and the tutorial with positions worked out from the same camera. The fixture builds a fresh
// world for a test, and Load fills the avatar, agent and model pointers, so nothing may touch them
// before it. Input goes through the scripted finger, then frames are run until a state changes or
// a limit is reached. Screen points are projected through the live camera, so the moment they are
// taken matters: the camera follows the avatar, pans and glides.
constexpr float kStep = Time::fixedDeltaTime; // one fixed step per frame
const glm::vec2 kOnButton{150, 150};          // the play panel's corner button

// Distance on the ground plane, with height left out, so a marker or body slightly above the
// ground still compares well. For (0, 1, 0) and (3, 0, 4) it gives 5.
float Across(glm::vec3 a, glm::vec3 b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

// Isolates the process-wide state the tests change: static holders, input data and wardrobe hooks.
// SetUp clears them and TearDown puts the hooks back, so one test's spawn point, level or lambdas
// do not decide the next one's result.
class AvatarTest : public ::testing::Test {
  protected:
    void SetUp() override {
        world_.emplace();
        ResetStaticHolders();
        InputData() = InputState{};
        // Copied before being emptied, as the hooks are shared by the whole process. The tests
        // begin with no wardrobe or battle point and set their own where needed.
        savedWardrobeHooks_ = WardrobeHooks::Get();
        WardrobeHooks::Get() = {};
    }
    void TearDown() override {
        // The world goes first, while the state its objects were using is still in place; input,
        // hooks and holders are put back after it.
        world_.reset();
        InputData() = InputState{};
        WardrobeHooks::Get() = savedWardrobeHooks_;
        ResetStaticHolders();
    }

    // Loads the map with the menu in PLAY and the switch's skipped frame behind.
    void Load(int level = 3) {
        // Set ahead of the load, so components starting up with the scene already see the level
        // the test asked for.
        GamePlay::level = level;
        ASSERT_TRUE(Runtime::Get().LoadNow("AvatarMap"));
        // Fetched again on every load, because a test that loads in a loop gets new objects and
        // the earlier pointers belong to the previous scene.
        avatar = GamePlay::playerAvatar.get();
        ASSERT_NE(avatar, nullptr);
        agent = avatar->gameObject().GetComponent<NavMeshAgent>();
        model = &Scene::Find("PlayerAvatar/Model")->transform();
        Idle(1);
        Menu(MainMenuEnum::PLAY);
    }
    // Spends one frame after the switch, so the frame in which the avatar skips input is over
    // before a test presses anything.
    static void Menu(MainMenuEnum menu) {
        Game::mainUI->ActiveUI(menu);
        Idle(1);
    }
    static void Idle(int frames) { test::PointerScript::Idle(frames, kStep); }
    // Runs a frame before it asks, so even a condition that already holds costs one frame. It
    // returns false once maxFrames have passed, which keeps a walk that never ends from hanging
    // the test; 300 frames are 6 s at 50 frames a second.
    static bool Until(const std::function<bool()>& done, int maxFrames = 1000) {
        for (int i = 0; i < maxFrames; ++i) {
            Runtime::Get().Frame(kStep);
            if (done()) return true;
        }
        return false;
    }
    // Projects with the camera as it stands at the call and drops the depth. The result goes stale
    // as soon as the camera moves, so a point kept for later taps holds good only if the camera is
    // back where it was.
    glm::vec2 ScreenOf(glm::vec3 world) const {
        const glm::vec3 s = GamePlay::cam->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    // The ground under a screen point, as the avatar's ray finds it.
    glm::vec3 GroundAt(glm::vec2 screen) const {
        RaycastHit hit;
        // Limited to the ground layer, so the avatar, props or other colliders in front of the
        // ground do not shorten the ray.
        EXPECT_TRUE(Physics::Raycast(GamePlay::cam->ScreenPointToRay(screen), hit, Physics::kInfinity,
                                     LayerMask::Of(Layers::Ground)));
        return hit.point;
    }
    void Tap(glm::vec2 at) {
        finger.Press(at, kStep);
        finger.Release(kStep);
    }
    // Pressed at `from`, held over frames moving to `to`, released there.
    void Drag(glm::vec2 from, glm::vec2 to, int frames = 10) {
        finger.Press(from, kStep);
        // Counts from 1 to frames inclusive, so the last step lands exactly on `to`. With 10
        // frames the first step covers a tenth of the way and the finger is lifted without a jump.
        for (int i = 1; i <= frames; ++i)
            finger.Drag(glm::mix(from, to, static_cast<float>(i) / frames), kStep);
        finger.Release(kStep);
    }
    bool Walking() const { return avatar->GetState() == AVATARSTATE::WALK; }
    DestinationPoint& Marker() const { return *avatar->destinationPoint; }
    Animator& Animation() const { return *model->gameObject().GetComponent<Animator>(); }

    // These three point into the loaded scene and own nothing; they are good until the next Load
    // or TearDown.
    PlayerAvatar* avatar = nullptr;
    NavMeshAgent* agent = nullptr;
    Transform* model = nullptr;
    test::PointerScript finger;

  private:
    // Optional, so that the world can be built and destroyed at a chosen point within SetUp and
    // TearDown rather than with the fixture object.
    std::optional<test::FixtureWorld> world_;
    WardrobeHooks savedWardrobeHooks_;
};

TEST_F(AvatarTest, RegistersAndSetsItselfUp) {
    Load();
    EXPECT_EQ(GamePlay::cam.get(), Scene::Find("MapCamera")->GetComponent<Camera>());
    EXPECT_EQ(avatar->layerMask, 1u << Layers::Ground);
    EXPECT_FLOAT_EQ(avatar->baseSpeed, 3.2f);
    // The factor 1.25 reaches both the agent and the animation: 3.2 * 1.25 = 4.0 for the agent,
    // while baseSpeed keeps the plain 3.2.
    EXPECT_FLOAT_EQ(agent->speed, 3.2f * 1.25f);
    EXPECT_FLOAT_EQ(Animation().speed, 1.25f);
    EXPECT_EQ(avatar->GetState(), AVATARSTATE::IDLE);
    EXPECT_EQ(avatar->screenMultiply, glm::vec2(1.0f)); // the reference screen
    // The crystal hangs loose, 2.25 above the avatar.
    GameObject* crystal = Scene::Find("Crystal");
    ASSERT_NE(crystal, nullptr);
    EXPECT_EQ(crystal->transform().parent(), nullptr);
    EXPECT_FLOAT_EQ(avatar->crystalOffset.y, 2.25f);
    EXPECT_EQ(avatar->baseCameraOffset, glm::vec3(-22.73f, 39.1f, -22.73f));
    EXPECT_FALSE(Marker().gameObject().activeSelf());
}

TEST_F(AvatarTest, TapOnTheGroundWalksThereAndStops) {
    Load();
    const glm::vec2 at = ScreenOf({5, 0, -3});
    // Taken before the tap: once the avatar walks the camera follows, and the same screen point
    // would fall on other ground.
    const glm::vec3 ground = GroundAt(at);
    const glm::quat crystalTurn = Scene::Find("Crystal")->transform().rotation();
    Tap(at);
    ASSERT_TRUE(Walking());
    EXPECT_EQ(Animation().currentStateName(), "Walking");
    ASSERT_TRUE(Until([&] { return Marker().isShow; }, 5));
    EXPECT_EQ(Marker().transform().position().y, 0.0f);
    EXPECT_LT(Across(Marker().transform().position(), ground), 0.05f);

    ASSERT_TRUE(Until([&] { return !Walking(); }, 300));
    EXPECT_EQ(avatar->GetState(), AVATARSTATE::IDLE);
    EXPECT_LT(Across(avatar->transform().position(), ground), 0.2f);
    EXPECT_TRUE(avatar->ReachedDestinationOrGaveUp());
    EXPECT_FALSE(Marker().gameObject().activeSelf());
    EXPECT_EQ(Animation().currentStateName(), "Idle");
    // The camera came along at its offset; the crystal too, without turning.
    Idle(1);
    const glm::vec3 stood = avatar->transform().position();
    EXPECT_LT(glm::length(GamePlay::cam->transform().position() - (stood + avatar->baseCameraOffset)), 1e-3f);
    const Transform& crystal = Scene::Find("Crystal")->transform();
    EXPECT_LT(glm::length(crystal.position() - (stood + glm::vec3(0, 2.25f, 0))), 1e-3f);
    // The absolute value is needed because q and -q are the same rotation. A dot product within
    // 1e-5 of 1 allows a turn of about half a degree.
    EXPECT_GT(std::abs(glm::dot(crystal.rotation(), crystalTurn)), 1.0f - 1e-5f);
}

// Where the press began decides: the second case starts on the button at (150, 150), lifts at
// (230, 210) off it, and still must not walk. The last case shows that the ground point used on
// the start screen does walk in play.
TEST_F(AvatarTest, PressesOnTheInterfaceOrOnTheStartScreenDoNotWalk) {
    Load();
    const glm::vec2 ground = ScreenOf({5, 0, 5});
    struct Case {
        const char* what;
        glm::vec2 from, to;
        MainMenuEnum menu;
        bool walks;
    };
    const Case cases[] = {
        {"a tap on the button", kOnButton, kOnButton, MainMenuEnum::PLAY, false},
        {"begun on the button, lifted over the ground", kOnButton, kOnButton + glm::vec2(80, 60),
         MainMenuEnum::PLAY, false},
        {"a tap on the start screen", ground, ground, MainMenuEnum::START, false},
        {"a tap on the ground", ground, ground, MainMenuEnum::PLAY, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Menu(c.menu);
        Idle(2);
        finger.Press(c.from, kStep);
        if (c.to != c.from) finger.Drag(c.to, kStep);
        finger.Release(kStep);
        EXPECT_EQ(Walking(), c.walks);
        if (Walking()) {
            // Back to the origin and idle, so a walk begun in one case cannot be taken for the
            // result of another.
            agent->Warp({0, 0, 0});
            avatar->SetState(AVATARSTATE::IDLE);
        }
    }
}

// Drags of 0, 120 and 240 px still count as taps and 400 px does not, so the threshold lies
// between 240 and 400 px on this screen. A short drag walks to the ground under the lifted finger,
// not under the first touch.
TEST_F(AvatarTest, ADragPastTheThresholdPansAndDoesNotWalkAShortOneStillWalks) {
    Load();
    // Projected once for all four cases, which works because each case ends with the avatar at the
    // origin and the camera back over it.
    const glm::vec2 from = ScreenOf({-1.5f, 0, 1.5f});
    struct Case {
        float pixels;
        bool walks;
    };
    for (const Case c : {Case{0.0f, true}, Case{120.0f, true}, Case{240.0f, true}, Case{400.0f, false}}) {
        SCOPED_TRACE("a drag of " + std::to_string(c.pixels) + " px");
        const glm::vec2 to = from + glm::vec2(c.pixels, 0);
        finger.Press(from, kStep);
        for (int i = 1; i <= 10; ++i)
            finger.Drag(glm::mix(from, to, i / 10.0f), kStep);
        // Must be read before the release, which ends the pan and lets the camera start gliding
        // back; afterwards `to` would meet different ground.
        const glm::vec3 under = GroundAt(to); // under the finger, the camera panned as it is now
        finger.Release(kStep);
        EXPECT_EQ(Walking(), c.walks);
        EXPECT_FALSE(avatar->isShifted) << "the release clears it";
        if (c.walks) {
            ASSERT_TRUE(Until([&] { return !Walking(); }, 300));
            EXPECT_LT(Across(avatar->transform().position(), under), 0.3f);
            agent->Warp({0, 0, 0});
        }
        Idle(120); // the camera glides back over the avatar
        EXPECT_LT(glm::length(avatar->cameraShift), 0.01f);
    }
}

TEST_F(AvatarTest, APanMovesTheCameraTurnedByMinus45Degrees) {
    Load();
    const glm::vec2 from{540, 960};
    finger.Press(from, kStep);
    finger.Drag(from + glm::vec2(400, 0), kStep);
    Idle(150); // held still: the shift settles on the finger's
    // (start - now) = (-400, 0) turned by -45 degrees, a hundredth of it.
    const float k = 4.0f * std::sqrt(0.5f);
    EXPECT_NEAR(avatar->tempCameraShift.x, -k, 1e-3f);
    EXPECT_NEAR(avatar->tempCameraShift.z, k, 1e-3f);
    EXPECT_NEAR(avatar->cameraShift.x, -k, 1e-3f);
    EXPECT_NEAR(avatar->cameraShift.z, k, 1e-3f);
    EXPECT_TRUE(avatar->isShifted);
    EXPECT_LT(glm::length(GamePlay::cam->transform().position() -
                          (avatar->transform().position() + avatar->baseCameraOffset + avatar->cameraShift)),
              1e-3f);
    finger.Release(kStep);
    EXPECT_FALSE(Walking());
    Idle(150);
    EXPECT_LT(glm::length(avatar->cameraShift), 1e-3f) << "back over the avatar";
    // Out of play the finger pans nothing.
    Menu(MainMenuEnum::LOADING);
    // Whatever tiny remainder the glide back left is kept and compared exactly, so even a slight
    // pan during the drag would show.
    const glm::vec3 shift = avatar->cameraShift;
    Drag(from, from + glm::vec2(400, 0));
    EXPECT_EQ(avatar->cameraShift, shift);
}

TEST_F(AvatarTest, ATapInTheFrameAfterAViewSwitchIsIgnored) {
    Load();
    const glm::vec2 ground = ScreenOf({5, 0, 5});
    for (const auto& viewSwitch : std::initializer_list<std::function<void()>>{
             [this] { avatar->OnCameraPlayPosition(); }, [this] { avatar->OnWardrobeViewLost(); },
             [this] { avatar->OnBattleViewLost(); }, [this] { avatar->SkipInput(); }}) {
        finger.Press(ground, kStep);
        // Falls between press and release, so the frame that skips input is the one in which the
        // finger lifts. The release is lost, and the flag must be clear again right after that
        // frame.
        viewSwitch();
        finger.Release(kStep);
        EXPECT_FALSE(Walking());
        EXPECT_FALSE(avatar->isSkipInput) << "one frame only";
    }
    // The same point without a switch does walk, which shows that the skip, and not the spot,
    // stopped the earlier taps.
    Tap(ground);
    EXPECT_TRUE(Walking());
}

TEST_F(AvatarTest, AGlideIgnoresTapsAndThePanHoldsAndHandsBackToTheMenu) {
    Load();
    GameObject* target = Scene::Create("Zone");
    target->transform().SetLocalPosition({10, 0, 12});
    int arrivals = 0;
    // The callback counts instead of setting a flag, so a second call during the hold would be
    // noticed.
    avatar->SetCameraShiftTarget(target->transform(), 0.5f, [&] { ++arrivals; });
    const glm::vec2 ground = ScreenOf({5, 0, 5});
    Tap(ground);
    Drag(ground, ground + glm::vec2(500, 300));
    EXPECT_FALSE(Walking());
    // The shift is the glide's and nothing else's: the timer's share of the way.
    EXPECT_NEAR(avatar->cameraShift.x, 10.0f * avatar->shiftCameraTimer, 1e-3f);
    EXPECT_NEAR(avatar->cameraShift.z, 12.0f * avatar->shiftCameraTimer, 1e-3f);
    EXPECT_EQ(arrivals, 0);

    Menu(MainMenuEnum::LOADING); // a state the glide's end moves on from
    ASSERT_TRUE(Until([&] { return arrivals == 1; }, 100));
    EXPECT_EQ(avatar->cameraShift, glm::vec3(10, 0, 12));
    EXPECT_TRUE(avatar->isTargetCamera);
    // 20 frames are 0.4 s, still inside the 0.5 s hold; the 20 more allowed below reach 0.8 s,
    // enough for it to end.
    Idle(20); // holding for 0.5 s
    EXPECT_TRUE(avatar->isTargetCamera);
    EXPECT_EQ(Game::mainUI->GetActiveMenu(), MainMenuEnum::LOADING);
    ASSERT_TRUE(Until([&] { return !avatar->isTargetCamera; }, 20));
    EXPECT_EQ(arrivals, 1);
    EXPECT_EQ(Game::mainUI->GetActiveMenu(), MainMenuEnum::PLAY) << "ActiveAfterCameraPlay";
    // The return to play skips a frame of input, so a tap made at once would be lost.
    Idle(1);
    Tap(ground);
    EXPECT_TRUE(Walking());
}

TEST_F(AvatarTest, GlideTakesFourThirdsOfASecond) {
    Load();
    GameObject* target = Scene::Create("Zone");
    target->transform().SetLocalPosition({-8, 0, 0});
    int arrivedFrame = -1;
    const int start = Time::frameCount();
    avatar->SetCameraShiftTarget(target->transform(), 0.0f, [&] { arrivedFrame = Time::frameCount(); });
    Idle(80);
    // 0.75 of the way per second at 50 frames a second: 67 frames to reach 1.
    EXPECT_EQ(arrivedFrame - start, 66);
}

TEST_F(AvatarTest, FullScreenMenusTakeTheInputAndTheCamera) {
    Load();
    Tap(ScreenOf({6, 0, -6}));
    ASSERT_TRUE(Walking());
    Idle(10);
    avatar->OnLostFocusUI();
    EXPECT_TRUE(avatar->isInputPause);
    EXPECT_FALSE(avatar->isCameraFollow);
    ASSERT_TRUE(Until([&] { return !Walking(); }, 60)) << "it stops where it is";
    const glm::vec3 stood = avatar->transform().position();
    const glm::vec3 camera{100, 50, 100};
    GamePlay::cam->transform().SetPosition(camera); // the menu places it
    Idle(2);
    // Projected through the camera the test has just moved, so the tap does aim at the ground and
    // is refused because of the input pause.
    Tap(ScreenOf({-5, 0, -5}));
    EXPECT_FALSE(Walking());
    EXPECT_EQ(GamePlay::cam->transform().position(), camera);
    EXPECT_LT(Across(avatar->transform().position(), stood), 1e-3f);

    avatar->OnCameraPlayPosition();
    EXPECT_FALSE(avatar->isInputPause);
    // Checked with no frame run in between: the call itself puts the camera back over the avatar
    // instead of leaving it to the follow.
    EXPECT_LT(glm::length(GamePlay::cam->transform().position() - (stood + avatar->cameraOffset)), 1e-3f);
    EXPECT_EQ(GamePlay::cam->transform().rotation(), avatar->baseCameraRotation);
}

// Goes through three situations in order: leaving views that were not entered, entering the
// wardrobe with no stand available, and entering both views with real points. The first two must
// leave the model's place alone, so `local` remains the reference for the third.
TEST_F(AvatarTest, WardrobeAndBattleViewsMoveTheModelAndBack) {
    Load();
    const glm::vec3 local = model->localPosition();
    const glm::vec3 scale = model->localScale();
    // Leaving the wardrobe it never entered changes nothing.
    avatar->OnWardrobeViewLost();
    EXPECT_EQ(model->localPosition(), local);
    EXPECT_FALSE(avatar->isInWardrobe);
    EXPECT_TRUE(avatar->isSkipInput);
    // Without the wardrobe's stand (no library in the scene) the model stays.
    avatar->OnWardrobeView();
    EXPECT_TRUE(avatar->isInWardrobe);
    EXPECT_EQ(model->localPosition(), local);
    avatar->OnWardrobeViewLost();
    // Leaving a battle never entered: the model keeps its place and size.
    avatar->OnBattleViewLost();
    EXPECT_EQ(model->localPosition(), local);
    EXPECT_EQ(model->localScale(), scale);

    // The wardrobe's library and battle, which the map cannot name, stood in by the menu's object.
    GamePlay::clothesLibrary.SetHandle(Game::mainUI->handle());
    GamePlay::fashionBattle.SetHandle(Game::mainUI->handle());
    Transform& wardrobe = Scene::Find("WardrobePoint")->transform();
    Transform& battle = Scene::Find("BattlePoint")->transform();
    // The hooks return scene transforms by pointer, so they hold good only while this scene is
    // loaded; TearDown replaces them with the saved ones.
    WardrobeHooks::Get().wardrobePoint = [&] { return &wardrobe; };
    WardrobeHooks::Get().battlePlayerPoint = [&] { return &battle; };
    // A size set just before entering shows that leaving the view keeps the model's current scale
    // rather than resetting it to the one it had at load.
    model->SetLocalScale(glm::vec3(1.5f));
    avatar->OnWardrobeView();
    EXPECT_LT(glm::length(model->position() - wardrobe.position()), 1e-4f);
    EXPECT_LT(1.0f - std::abs(glm::dot(model->rotation(), wardrobe.rotation())), 1e-5f);
    avatar->OnWardrobeViewLost();
    EXPECT_EQ(model->localPosition(), local);
    EXPECT_EQ(model->localScale(), glm::vec3(1.5f));
    // glm takes w first, so this is the identity: the turn taken over from the wardrobe point is
    // gone.
    EXPECT_EQ(model->localRotation(), glm::quat(1, 0, 0, 0));
    avatar->OnBattleView();
    EXPECT_LT(glm::length(model->position() - battle.position()), 1e-4f);
    avatar->OnBattleViewLost();
    EXPECT_EQ(model->localPosition(), local);
    const glm::vec3 body = avatar->transform().position();
    avatar->SetAvatarPosition({1, 2, 3});
    EXPECT_LT(glm::length(model->position() - glm::vec3(1, 2, 3)), 1e-4f);
    EXPECT_EQ(avatar->transform().position(), body) << "the model alone";
}

// A spawn of (0, 0, 0) counts as none, and the avatar stays where the scene puts it. Any other is
// used with its height dropped: (4, 3, -2) becomes (4, 0, -2).
TEST_F(AvatarTest, TheSpawnPointIsUsedAtHeightZeroAndNoneLeavesTheScenePosition) {
    struct Case {
        glm::vec3 spawn, expected;
    };
    for (const Case c : {Case{{4, 3, -2}, {4, 0, -2}}, Case{{0, 0, 0}, {0, 0, 0}}}) {
        SCOPED_TRACE(std::to_string(c.spawn.y));
        // Has to be set before Load, since the avatar is placed while the scene starts.
        MapProgress::spawnPointPosition = c.spawn;
        Load();
        EXPECT_EQ(MapProgress::spawnPointPosition, c.expected) << "the static itself is levelled";
        EXPECT_LT(glm::length(avatar->transform().position() - c.expected), 0.05f);
        EXPECT_LT(glm::length(GamePlay::cam->transform().position() -
                              (avatar->transform().position() + avatar->baseCameraOffset)),
                  0.05f);
        // Further frames would reveal the agent or the physics pulling the avatar back to its
        // scene position.
        Idle(10);
        EXPECT_LT(glm::length(avatar->transform().position() - c.expected), 0.05f) << "and it stays there";
    }
}

TEST_F(AvatarTest, TheMapTutorialShowsOnlyAtLevelTwo) {
    for (int level : {1, 2, 3}) {
        SCOPED_TRACE("level " + std::to_string(level));
        Load(level);
        TutorialMap* tutorial = Scene::Find("Canvas/TutorialMap")->GetComponent<TutorialMap>();
        GameObject& marker = *Scene::Find("Canvas/TutorialMap/TapMarker");
        EXPECT_FALSE(marker.activeSelf());
        // Load already ran one frame in play, so this makes 96 frames or 1.92 s, just short of the
        // 2 s wait. The 10 that follow bring it to 2.12 s, just past it.
        Idle(95);
        EXPECT_FALSE(tutorial->isInit) << "it waits 2 s of play";
        Idle(10);
        if (level != 2) {
            EXPECT_FALSE(tutorial->gameObject().activeSelf());
            continue;
        }
        ASSERT_TRUE(tutorial->isInit);
        EXPECT_TRUE(marker.activeSelf());
        EXPECT_EQ(tutorial->currentPointID, 0);
        // The marker's anchored position can be compared with screen pixels directly because the
        // test runs on the reference screen, where the multiplier is 1.
        const glm::vec2 expected = ScreenOf(glm::vec3(6, 0, 0) + tutorial->offsetTap);
        const glm::vec2 placed = marker.GetComponent<RectTransform>()->anchoredPosition;
        EXPECT_NEAR(placed.x, expected.x, 0.5f);
        EXPECT_NEAR(placed.y, expected.y, 0.5f);

        // Walking to the first point moves the tutorial on to point 1; reaching the second, at (6,
        // 0, -6), ends it, and it switches off its own object along with the marker.
        Tap(ScreenOf({6, 0, 0}));
        ASSERT_TRUE(Until([&] { return tutorial->currentPointID == 1; }, 300));
        Tap(ScreenOf({6, 0, -6}));
        ASSERT_TRUE(Until([&] { return !tutorial->gameObject().activeSelf(); }, 300));
        EXPECT_FALSE(marker.activeSelf());
    }
}

TEST_F(AvatarTest, TheTutorialWaitsWhileTheMenuIsNotInPlay) {
    Load(2);
    Menu(MainMenuEnum::START);
    TutorialMap* tutorial = Scene::Find("Canvas/TutorialMap")->GetComponent<TutorialMap>();
    // 200 frames are 4 s, twice the wait, so a timer that ran outside play would have run out.
    Idle(200);
    EXPECT_FALSE(tutorial->isInit);
    // The timer counts down from 2.0. Load's single frame in play takes 0.02 off, leaving 1.98,
    // and the start screen takes nothing.
    EXPECT_FLOAT_EQ(tutorial->startTimer, 2.0f - kStep) << "only the step in play counted";
}

} // namespace
} // namespace aisle
