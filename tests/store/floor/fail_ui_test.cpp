// The cashier's animations, the payment terminal and the failure scene with
// its camera swing, fail image and result menu.
#include "store/floor/fail_ui.h"

#include "core/game.h"
#include "engine/platform_state.h"
#include "platform/animator.h"
#include "platform/camera.h"
#include "platform/static_holders.h"
#include "store/floor/cashier.h"
#include "store/floor/floor_fixture.h"
#include "store/floor/pay_terminal.h"
#include "ui/master_ui.h"

#include <glm/geometric.hpp>

namespace aisle::test {
namespace {

// Loads the checkout scene and adds a menu of its own. The helpers look objects up by name on each
// call and dereference the result unchecked, so the scene has to contain Cashier, FailMenu and
// Camera.
class FailSceneTest : public FloorTest {
  protected:
    void SetUp() override {
        FloorTest::SetUp();
        LoadScene("CheckoutFail");
        menu_ = Scene::Create("Menu")->AddComponent<MasterUI>();
        // Cleared last, so that tests which expect an empty log see only what their own body
        // causes.
        Debug::ClearHistory();
    }
    void TearDown() override {
        FloorTest::TearDown();
        ResetStaticHolders(); // the menu holds the play while it shows
    }
    MasterUI* menu_ = nullptr;
    static Cashier& TheCashier() { return *Scene::Find("Cashier")->GetComponent<Cashier>(); }
    static Animator& CashierAnimator() { return *Scene::Find("Cashier")->GetComponent<Animator>(); }
    static FailUI& Fail() { return *Scene::Find("FailMenu")->GetComponent<FailUI>(); }
    static Transform& Cam() { return Scene::Find("Camera")->transform(); }
    static void Step(int count = 1) {
        for (int i = 0; i < count; ++i)
            Runtime::Get().Frame(Time::fixedDeltaTime);
    }
    // How far the camera's view is from looking straight at a point, as 1 - cos.
    static float Miss(const glm::vec3& point) {
        // Zero means looking straight at the point. A limit of 0.01 allows about 8 degrees, and
        // 0.001 about 2.6.
        return 1.0f - glm::dot(Cam().forward(), glm::normalize(point - Cam().position()));
    }
};

TEST_F(FailSceneTest, CashierRegistersAndPlaysEachOfItsStates) {
    EXPECT_EQ(GamePlay::cashier.get(), &TheCashier());
    TheCashier().StartPlay();
    EXPECT_TRUE(CashierAnimator().IsInState("Siting"));
    TheCashier().StopPlay();
    EXPECT_TRUE(CashierAnimator().IsInState("Idle"));
    // Sitting and idling leave the policeman hidden; the slap is what brings him out.
    EXPECT_FALSE(Scene::Find("Policeman")->activeSelf());
    TheCashier().PlaySlap();
    EXPECT_TRUE(CashierAnimator().IsInState("Slap"));
    EXPECT_TRUE(Scene::Find("Policeman")->activeSelf());
}

TEST_F(FailSceneTest, CashierWithoutAnimatorOrPolicemanDoesNothing) {
    Cashier& cashier = TheCashier();
    // Only the cashier's own references are cleared. CashierAnimator() fetches the component from
    // the object, so the test can still see that the animator stayed in Idle.
    cashier.animator = nullptr;
    cashier.policeman = nullptr;
    cashier.StartPlay();
    cashier.PlaySlap();
    cashier.StopPlay();
    EXPECT_TRUE(CashierAnimator().IsInState("Idle"));
    EXPECT_TRUE(Debug::History().empty());
}

TEST_F(FailSceneTest, FailMenuSlapsAndSwingsTheCameraAsideAndBack) {
    Scene::Find("FailMenu")->SetActive(true);
    Step();
    FailUI& fail = Fail();
    EXPECT_TRUE(CashierAnimator().IsInState("Slap"));
    EXPECT_TRUE(Scene::Find("Policeman")->activeSelf());
    const glm::vec3 head = Scene::Find("Cashier/Head")->transform().position();
    EXPECT_EQ(fail.state, FAILSTATE::CASHIER);

    // Half a second on the cashier, half a second swung 3 units aside, then back.
    Step(26);
    // 26 frames are 0.52 s, just over the half second each of the first two states lasts.
    EXPECT_EQ(fail.state, FAILSTATE::SLAP);
    EXPECT_NEAR(glm::distance(fail.targetPosition, head + glm::vec3(-3.0f, 0.0f, 0.0f)), 0.0f, 1e-5f);
    Step(26);
    EXPECT_EQ(fail.state, FAILSTATE::IDLE);
    // Gives the camera 1.2 s to swing back. It settles on a point 0.4 to the +x side of the head,
    // not on the head itself.
    Step(60);
    EXPECT_LT(Miss(head + glm::vec3(0.4f, 0.0f, 0.0f)), 0.01f);
}

TEST_F(FailSceneTest, FailImageAfterTwoSecondsAndTheResultOnceAfterThreeAndAHalf) {
    Scene::Find("FailMenu")->SetActive(true);
    GameObject* image = Scene::Find("FailMenu/FailImage");
    // The counts bracket each moment at 0.02 s a frame: 99 frames are 1.98 s and 101 are 2.02 s,
    // either side of the image at 2 s. Then 173 are 3.46 s and 178 are 3.56 s, either side of the
    // result at 3.5 s.
    Step(99);
    EXPECT_FALSE(image->activeSelf());
    Step(2);
    EXPECT_TRUE(image->activeSelf());
    Step(72);
    EXPECT_EQ(menu_->GetActiveMenu(), PlayMenuEnum::START);
    Step(5);
    EXPECT_EQ(menu_->GetActiveMenu(), PlayMenuEnum::WIN);
    // The menu has no panels here, so the fail menu stays on and keeps
    // running: it must not open the result a second time.
    menu_->activeMenu = PlayMenuEnum::FAIL;
    // FAIL was written straight into the field as a marker: opening the result again within this
    // second would turn it back to WIN.
    Step(50);
    EXPECT_EQ(menu_->GetActiveMenu(), PlayMenuEnum::FAIL);
}

TEST_F(FailSceneTest, SetStateIgnoresTheStateItIsIn) {
    FailUI& fail = Fail();
    fail.SetState(FAILSTATE::SLAP);
    // A value set by hand shows whether the timer was reset: entering SLAP again has to keep 0.3,
    // while a real change to IDLE starts from zero.
    fail.timer = 0.3f;
    fail.SetState(FAILSTATE::SLAP);
    EXPECT_FLOAT_EQ(fail.timer, 0.3f);
    fail.SetState(FAILSTATE::IDLE);
    EXPECT_FLOAT_EQ(fail.timer, 0.0f);
}

// Builds the terminal in code but loads the checkout scene as well, because the camera that
// ActiveFail turns comes from there.
class PayTerminalTest : public FloorTest {
  protected:
    void SetUp() override {
        FloorTest::SetUp();
        LoadScene("CheckoutFail");
        GameObject* go = Scene::Create("Terminal");
        go->transform().SetLocalPosition({2.0f, 1.0f, 0.0f});
        text_ = Scene::Create("PayText", &go->transform());
        // Hidden at first, so that finding it active later proves ActiveFail showed it.
        text_->SetActive(false);
        terminal_ = go->AddComponent<PayTerminal>();
        terminal_->payText = text_;
        // The terminal gets its text before this first frame, and the tests expect it to be
        // registered in GamePlay afterwards.
        Runtime::Get().Frame(Time::fixedDeltaTime);
        menu_ = Scene::Create("Menu")->AddComponent<MasterUI>();
        Debug::ClearHistory();
    }
    void TearDown() override {
        FloorTest::TearDown();
        ResetStaticHolders();
    }
    MasterUI* menu_ = nullptr;
    PayTerminal* terminal_ = nullptr;
    GameObject* text_ = nullptr;
};

TEST_F(PayTerminalTest, ActiveFailShowsTheMessageAndTurnsTheCameraToTheTerminal) {
    EXPECT_EQ(GamePlay::terminal.get(), terminal_);
    Transform& cam = Scene::Find("Camera")->transform();
    const glm::vec3 at = terminal_->transform().position();
    terminal_->ActiveFail();
    EXPECT_TRUE(text_->activeSelf());
    // Three seconds for the turn, after which the aim may be off by about 2.6 degrees.
    for (int i = 0; i < 150; ++i)
        Runtime::Get().Frame(Time::fixedDeltaTime);
    EXPECT_LT(1.0f - glm::dot(cam.forward(), glm::normalize(at - cam.position())), 1e-3f);

    // Still START after those three seconds: ActiveFail does not open the fail menu, which takes
    // the separate ActiveFailUI call.
    ASSERT_EQ(menu_->GetActiveMenu(), PlayMenuEnum::START);
    terminal_->ActiveFailUI();
    EXPECT_FALSE(terminal_->isWork);
    EXPECT_EQ(menu_->GetActiveMenu(), PlayMenuEnum::FAIL);
}

} // namespace
} // namespace aisle::test
