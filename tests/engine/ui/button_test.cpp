/*
 * Simulates a pointer on a small UI scene and checks which bound methods a Button calls, in what
 * order, and how it is tinted. The fixture puts a button on a canvas and binds it to a UiProbe on
 * a separate object; pointer helpers then press, move and release, and the probe's list of calls
 * shows what arrived. Bindings name their methods by text, so a method must be registered in
 * Reflect before a click can find it.
 */
#include "platform/type_registration.h"
#include "platform/ui/button_codec.h"
#include "ui_test_support.h"

#include <string>
#include <vector>

namespace aisle::uitest {
namespace {

// Records the bound methods a click calls.
class UiProbe : public Component {
  public:
    static constexpr std::string_view kTypeName = "UiProbe";
    template <class F> static void Reflect(F& f) {
        f.method("Add", &UiProbe::Add).method("Ping", &UiProbe::Ping).method("Say", &UiProbe::Say);
    }
    void Add(int amount) { calls.push_back("Add " + std::to_string(amount)); }
    void Ping() { calls.push_back("Ping"); }
    void Say(std::string word) { calls.push_back("Say " + word); }
    std::vector<std::string> calls;
};
[[maybe_unused]] const auto& kUiProbeType = RegisterType<UiProbe>();

class ButtonTest : public UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        canvas = MakeCanvas();
        // The probe has to exist before the Bind below, which stores its pointer in the binding.
        probe = Scene::Create("Receiver")->AddComponent<UiProbe>();
        button = MakeButton("Send", *canvas, {.position = {0, -300}, .size = {300, 120}});
        // Tests begin with this binding in place, so a click that gets through records "Add 7"
        // before anything a test binds later.
        Bind(*button, "Add", 7);
    }
    // Appends to the list, and bindings run in that order. The target may be null, which is
    // reported at the click; a null argument stands for a method that takes none.
    static void BindTo(Button& b, Component* target, std::string method, Json argument = nullptr) {
        b.onClick.bindings.push_back({target, std::move(method), std::move(argument)});
    }
    void Bind(Button& b, std::string method, Json argument = nullptr) {
        BindTo(b, probe, std::move(method), std::move(argument));
    }

    // These point at objects in the scene and are assigned anew by each SetUp, so they must not be
    // used once that scene has been replaced.
    Canvas* canvas = nullptr;
    UiProbe* probe = nullptr;
    Button* button = nullptr;
};

TEST_F(ButtonTest, ClickCallsTheBoundMethodWithItsArgument) {
    Bind(*button, "Ping");
    int heard = 0;
    button->onClick.AddListener(probe, [&] {
        EXPECT_EQ(probe->calls.size(), 2u) << "code listeners come after the scene's bindings";
        ++heard;
    });
    Press(CenterOf(*button));
    EXPECT_TRUE(probe->calls.empty()) << "a click waits for the release";
    Release(CenterOf(*button));
    EXPECT_EQ(probe->calls, (std::vector<std::string>{"Add 7", "Ping"}));
    EXPECT_EQ(heard, 1);
    // One more frame without input shows that the click is not delivered a second time.
    Frame();
    EXPECT_EQ(probe->calls.size(), 2u);
}

TEST_F(ButtonTest, PressAndReleaseInOneFrameIsAClick) {
    PointerState& p = InputData().pointer;
    // Both flags are set directly for a single frame, since Press and Release would spread the
    // click over separate steps.
    p.down = p.up = true;
    p.position = CenterOf(*button);
    Frame();
    EXPECT_EQ(probe->calls, (std::vector<std::string>{"Add 7"}));
}

TEST_F(ButtonTest, ButtonsThatCannotBeReachedDoNotReact) {
    struct Case {
        const char* what;
        void (*setUp)(Button& button, Canvas& canvas);
    };
    // The lambdas capture nothing, because they are stored as plain function pointers; they get
    // the current button and canvas as parameters.
    const Case cases[] = {
        {"covered by a later sibling",
         [](Button&, Canvas& c) {
             MakeRect("Cover", c, {.size = {1000, 1000}})->gameObject().AddComponent<Image>();
         }},
        {"covered by a canvas above",
         [](Button&, Canvas&) {
             Canvas* top = MakeCanvas("Popup", 5);
             MakeRect("Backdrop", *top, {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .size = {0, 0}})
                 ->gameObject()
                 .AddComponent<Image>()
                 ->color = Color::Clear(); // invisible, still blocking
         }},
        {"inactive", [](Button& b, Canvas&) { b.gameObject().SetActive(false); }},
        {"under an inactive parent",
         [](Button& b, Canvas& c) {
             GameObject& panel = MakeRect("Panel", c)->gameObject();
             b.transform().SetParent(&panel.transform(), false);
             panel.SetActive(false);
         }},
        {"not interactable", [](Button& b, Canvas&) { b.interactable = false; }},
        {"disabled component", [](Button& b, Canvas&) { b.SetEnabled(false); }},
        {"its image ignores the pointer", [](Button& b, Canvas&) { b.image()->raycastTarget = false; }},
        {"its canvas is disabled", [](Button&, Canvas& c) { c.SetEnabled(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Taken before the case changes anything, since reparenting may move the button and the
        // tap must land where it stood.
        const glm::vec2 at = CenterOf(*button);
        c.setUp(*button, *canvas);
        Tap(at);
        EXPECT_TRUE(probe->calls.empty());
        EXPECT_FALSE(UI::IsPointerOverInteractive(at));
        // Each case gets a new scene, because its changes would otherwise block the next one. The
        // final SetUp leaves a complete fixture for the TearDown that the test framework runs
        // itself.
        TearDown();
        SetUp();
    }
}

TEST_F(ButtonTest, OverlayThatIgnoresThePointerLetsTheClickThrough) {
    RectTransform* overlay = MakeRect("Shine", *canvas, {.size = {1000, 1000}});
    // Without this flag the overlay would swallow the tap, as the covering sibling does in the
    // test above.
    overlay->gameObject().AddComponent<Image>()->raycastTarget = false;
    Tap(CenterOf(*button));
    EXPECT_EQ(probe->calls, (std::vector<std::string>{"Add 7"}));
}

TEST_F(ButtonTest, ClickNeedsTheReleaseOverTheButtonThatWasPressed) {
    Button* other = MakeButton("Other", *canvas, {.position = {0, 300}, .size = {300, 120}});
    Bind(*other, "Ping");
    Press(CenterOf(*button));
    Release(CenterOf(*other));
    // The opposite mistake: the pointer goes down away from the buttons and comes up over one,
    // which must not count either.
    Press(CenterOf(*other) + glm::vec2(0, 500));
    Release(CenterOf(*button));
    EXPECT_TRUE(probe->calls.empty());
    // Sliding off and back on before the release still clicks.
    Press(CenterOf(*button));
    MoveTo(CenterOf(*other));
    MoveTo(CenterOf(*button));
    Release(CenterOf(*button));
    EXPECT_EQ(probe->calls, (std::vector<std::string>{"Add 7"}));
}

TEST_F(ButtonTest, PressedWhileThePointerThatWentDownIsHeldOverIt) {
    const glm::vec2 on = CenterOf(*button);
    const glm::vec2 off = on + glm::vec2(0, 400);
    EXPECT_FALSE(button->isPressed());
    Press(on);
    EXPECT_TRUE(button->isPressed());
    MoveTo(off);
    EXPECT_FALSE(button->isPressed());
    MoveTo(on);
    EXPECT_TRUE(button->isPressed());
    Release(on);
    EXPECT_FALSE(button->isPressed());
    // A press that began elsewhere does not press the button it slides onto.
    Press(off);
    MoveTo(on);
    EXPECT_FALSE(button->isPressed());
    Release(on);
    // The one call comes from the first press, which was released over the button; the press that
    // slid in adds none.
    EXPECT_EQ(probe->calls.size(), 1u);
}

TEST_F(ButtonTest, ClickOnTheLabelReachesTheButtonBelowIt) {
    RectTransform* label =
        MakeRect("Label", *button, {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .size = {0, 0}});
    label->gameObject().AddComponent<Text>()->text = "Send";
    // The label fills the button and is what the pointer hits, so the click has to be passed up to
    // the parent to reach the button.
    EXPECT_EQ(UI::HitTest(CenterOf(*button)), &label->gameObject());
    Tap(CenterOf(*button));
    EXPECT_EQ(probe->calls, (std::vector<std::string>{"Add 7"}));
}

TEST_F(ButtonTest, MissingMethodOrTargetLogsAndTheRestStillRun) {
    button->onClick.bindings.clear();
    Bind(*button, "NoSuchMethod");
    BindTo(*button, nullptr, "Ping");
    Bind(*button, "Ping");
    GameObject* doomed = Scene::Create("Doomed");
    BindTo(*button, doomed->AddComponent<UiProbe>(), "Ping");
    Scene::Destroy(doomed);
    // Lets the destruction of Doomed finish, so that the tap meets a target that is really gone.
    Frame();
    Tap(CenterOf(*button));
    EXPECT_EQ(probe->calls, (std::vector<std::string>{"Ping"}));
    int missed = 0;
    for (const std::string& line : Debug::History())
        missed += line == "Button missed!";
    // One line each for the unknown method, the null target and the destroyed target; the valid
    // Ping between them still runs.
    EXPECT_EQ(missed, 3);
}

TEST_F(ButtonTest, SceneBindingsNameTheirTargetByIdAndType) {
    Runtime::Get().Reset();
    // Saves the roots when it is constructed, before they are replaced below, and puts them back
    // on leaving the test, even when an ASSERT returns early.
    struct RestoreRoots {
        std::vector<std::filesystem::path> saved = Runtime::Get().assetRoots();
        ~RestoreRoots() { Runtime::Get().SetAssetRoots(saved); }
    } restore;
    Runtime::Get().SetAssetRoots({AISLE_TEST_FIXTURES});
    ASSERT_TRUE(Runtime::Get().LoadNow("UiMenu"));
    UiProbe* menu = Scene::FindObjectOfType<UiProbe>();
    ASSERT_NE(menu, nullptr);
    GameObject* play = Scene::Find("Canvas/PlayButton");
    ASSERT_NE(play, nullptr);
    EXPECT_EQ(play->GetComponent<Image>()->sprite, "button_play");
    ExpectRect(play->GetComponent<RectTransform>()->ScreenRect(), {340, 100, 400, 150});

    Tap(play->GetComponent<RectTransform>()->ScreenRect().center());
    // The three bindings cover a number, no argument and a text, called in the order the scene
    // lists them.
    EXPECT_EQ(menu->calls, (std::vector<std::string>{"Add 5", "Ping", "Say play"}));
    EXPECT_FALSE(Debug::Contains("Button missed!"));

    Tap(Scene::Find("Canvas/BrokenButton")->GetComponent<RectTransform>()->ScreenRect().center());
    EXPECT_TRUE(Debug::Contains("Button missed!"));
    // The last entry was "Say play" before this tap, so Ping can only come from the broken
    // button's remaining valid binding.
    EXPECT_EQ(menu->calls.back(), "Ping");
}

TEST_F(ButtonTest, CopiedButtonIsBoundInsideTheCopy) {
    // A row template: the button calls a component of its own row.
    RectTransform* row = MakeRect("Row", *canvas, {.position = {0, 300}, .size = {400, 100}});
    auto* rowProbe = row->gameObject().AddComponent<UiProbe>();
    Button* rowButton = MakeButton("Tap", *row, {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .size = {0, 0}});
    BindTo(*rowButton, rowProbe, "Ping");
    Bind(*rowButton, "Add", 1); // outside the row: stays on the receiver
    int listened = 0;
    rowButton->onClick.AddListener(nullptr, [&] { ++listened; });

    GameObject* copy = Scene::Instantiate(row->gameObject(), &canvas->transform());
    // Moves the copy away from the original row at 300 and from the Send button at -300, so the
    // tap can reach only the copy.
    copy->GetComponent<RectTransform>()->anchoredPosition.y = -600;
    Tap(CenterOf(*copy->GetComponent<RectTransform>()));
    // The binding to the row's own probe was redirected to the copied probe, which is why the
    // original's list stays empty.
    EXPECT_EQ(copy->GetComponent<UiProbe>()->calls, (std::vector<std::string>{"Ping"}));
    EXPECT_TRUE(rowProbe->calls.empty());
    EXPECT_EQ(probe->calls, (std::vector<std::string>{"Add 1"}));
    EXPECT_EQ(listened, 0) << "listeners belong to the original";
}

TEST_F(ButtonTest, PressedAndDisabledButtonsAreTintedInTheDrawList) {
    button->image()->color = {1.0f, 0.5f, 1.0f, 1.0f};
    button->pressedColor = {0.5f, 0.5f, 0.5f, 1.0f};
    button->disabledColor = {1.0f, 1.0f, 1.0f, 0.25f};
    std::vector<UiDrawItem> items;
    // Exactly one item on every call also shows that collecting replaces the list's contents
    // instead of adding to them. An empty list yields a default colour, so a failure does not read
    // past the end.
    const auto colourNow = [&] {
        UI::CollectDrawItems(items);
        EXPECT_EQ(items.size(), 1u);
        return items.empty() ? Color{} : items[0].color;
    };
    EXPECT_EQ(colourNow(), (Color{1.0f, 0.5f, 1.0f, 1.0f}));
    Press(CenterOf(*button));
    // The tint multiplies the image colour channel by channel: green is 0.5 times 0.5, which is
    // 0.25. The disabled tint works the same way on alpha, 1 times 0.25.
    EXPECT_EQ(colourNow(), (Color{0.5f, 0.25f, 0.5f, 1.0f}));
    Release(CenterOf(*button));
    button->interactable = false;
    EXPECT_EQ(colourNow(), (Color{1.0f, 0.5f, 1.0f, 0.25f}));
}

} // namespace
} // namespace aisle::uitest
