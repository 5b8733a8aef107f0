/*
 * Runs Driver on a headless backend against small fixture scenes and checks both the text it
 * answers and what the game saw. Commands become pointer, key and frame steps; a TapCounter in the
 * scene journals the input that arrives, and the tests read the journal back from the scene.
 * DriverWaker gives the wait tests an object that appears later. The runtime, device data and log
 * history are shared by the whole process, so the fixture resets them around each test. Frames
 * advance at 60 per second of game time, and many expected counts rest on that.
 */
#include "headless/driver.h"

#include "engine/platform_state.h"
#include "engine/runtime.h"
#include "platform/application.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/time.h"
#include "platform/type_registration.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>

namespace aisle {
namespace {

// Classifies the primary pointer as the shopper does (a swipe once the finger
// has moved 5 % of the screen width from the press, a tap for a release
// without one) and keeps a journal of what each frame reported.
class TapCounter : public Component {
  public:
    static constexpr std::string_view kTypeName = "TapCounter";
    // The order here is the order in which "inspect" prints the fields, and the expected JSON
    // below spells it out. The journal, pauses and quits are not registered, so they do not appear
    // there. The two methods are registered so that the buttons in the DriverMenu scene can be
    // bound to them by name.
    template <class F> static void Reflect(F& f) {
        f.data("label", &TapCounter::label)
            .data("speed", &TapCounter::speed)
            .state("taps", &TapCounter::taps)
            .state("swipes", &TapCounter::swipes)
            .state("keys", &TapCounter::keys)
            .state("presses", &TapCounter::presses)
            .method("OnPressed", &TapCounter::OnPressed)
            .method("Add", &TapCounter::Add);
    }
    std::string label;
    float speed = 1.0f;
    int taps = 0;
    std::vector<std::string> swipes;
    int keys = 0;
    int presses = 0;
    std::vector<std::string> journal;
    std::vector<bool> pauses;
    int quits = 0;

    // Adds at most one pointer entry per frame: a press is looked for first, then a release, then
    // a hold. The key check stands outside that chain, so a key and a pointer event in the same
    // frame both count.
    void Update() override {
        const glm::vec2 p = Input::mousePosition();
        const Touch& touch = Input::GetTouch(0);
        // Builds entries such as "down 100,200 touches=1 Began delta=0,0", which the expected
        // journals match character for character.
        const auto note = [&](const char* what) {
            journal.push_back(std::string(what) + " " + Coords(p) +
                              " touches=" + std::to_string(Input::touchCount()) + " " +
                              PhaseName(touch.phase) + " delta=" + Coords(touch.deltaPosition));
        };
        if (Input::GetKeyDown(KeyCode::Q)) ++keys;
        if (Input::GetMouseButtonDown()) {
            note("down");
            start_ = p;
            swiped_ = false;
        } else if (Input::GetMouseButtonUp()) {
            note("up");
            // A release counts as a tap only if no swipe was recorded since the press.
            if (!swiped_) ++taps;
        } else if (Input::GetMouseButton()) {
            note("held");
            // The width sets the threshold for both axes. At 1080 pixels it is 54, so in a swipe
            // right with moves of 32.4 the first move stays below it and the second, at 64.8,
            // passes it.
            const float threshold = 0.05f * static_cast<float>(Screen::width());
            const glm::vec2 d = p - start_;
            if (!swiped_ && (std::abs(d.x) > threshold || std::abs(d.y) > threshold)) {
                // Set on the first crossing and cleared only by the next press, so the remaining
                // moves of the same gesture add no further swipes.
                swiped_ = true;
                // The horizontal axis wins when both distances exceed the threshold.
                if (std::abs(d.x) > threshold)
                    swipes.push_back(d.x < 0 ? "LEFT" : "RIGHT");
                else
                    swipes.push_back(d.y > 0 ? "FORWARD" : "BACKWARD");
            }
        }
    }
    void OnPressed() { ++presses; }
    // Takes its amount from the binding. The send button in DriverMenu calls OnPressed and Add(2),
    // so one press adds 1 + 2 = 3.
    void Add(int amount) { presses += amount; }
    void OnApplicationPause(bool paused) override { pauses.push_back(paused); }
    void OnApplicationQuit() override { ++quits; }

  private:
    // Rounds to whole pixels so that journals compare as text. Only the printed value is rounded:
    // steps of 32.4 from 540 read 572, 605, 637, 670 and 702, while each delta reads 32.
    static std::string Coords(glm::vec2 v) {
        return std::to_string(static_cast<int>(std::lround(v.x))) + "," +
               std::to_string(static_cast<int>(std::lround(v.y)));
    }
    static const char* PhaseName(TouchPhase phase) {
        switch (phase) {
        case TouchPhase::Began:
            return "Began";
        case TouchPhase::Moved:
            return "Moved";
        case TouchPhase::Stationary:
            return "Stationary";
        case TouchPhase::Ended:
            return "Ended";
        case TouchPhase::Canceled:
            return "Canceled";
        }
        return "?";
    }
    glm::vec2 start_{0.0f};
    bool swiped_ = false;
};
// Registration runs during static initialisation, before any test loads a scene that holds this
// component. Nothing reads the reference, hence the attribute that silences the unused warning.
[[maybe_unused]] const auto& kTapCounterType = RegisterType<TapCounter>();

// Switches its target on after a number of fixed steps, noting the frame.
class DriverWaker : public Component {
  public:
    static constexpr std::string_view kTypeName = "DriverWaker";
    template <class F> static void Reflect(F& f) {
        f.data("target", &DriverWaker::target).data("afterSteps", &DriverWaker::afterSteps);
    }
    Ref<GameObject> target;
    int afterSteps = 0;
    int steps = 0;
    // Stays at -1 until the target has been switched on, which lets a test tell "never woke" from
    // frame 0.
    int wokeOnFrame = -1;
    void FixedUpdate() override {
        // The count is raised before the comparison, so afterSteps = 10 fires on the tenth fixed
        // step and 0 never fires. Equality makes it fire once; if the target is unset at that
        // step, it is not tried again.
        if (++steps == afterSteps && target) {
            target->SetActive(true);
            wokeOnFrame = Time::frameCount();
        }
    }
};
[[maybe_unused]] const auto& kDriverWakerType = RegisterType<DriverWaker>();

// Splits at newlines. A final newline adds no empty entry, but an empty line in the middle is
// kept, so an unexpected blank answer would show.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

class DriverTest : public ::testing::Test {
  protected:
    // The asset roots are saved before they are replaced, so that TearDown can give the other
    // suites in this process their own roots back. Clearing the log history keeps Debug::Contains
    // from matching a message of an earlier test.
    void SetUp() override {
        savedRoots_ = Runtime::Get().assetRoots();
        Runtime::Get().Reset();
        Runtime::Get().SetAssetRoots({AISLE_TEST_FIXTURES});
        Debug::ClearHistory();
    }
    void TearDown() override {
        Runtime::Get().Reset();
        Runtime::Get().SetAssetRoots(savedRoots_);
        // Several tests quit the game or change the screen size, and both live in process-wide
        // data. Left as they were, the next test would start out quitting, or would miss expected
        // positions such as the 540,960 centre of a 1080 x 1920 screen.
        DeviceData().quitRequested = false;
        DeviceData().screenWidth = 1080;
        DeviceData().screenHeight = 1920;
    }
    // Looks the component up on every call, because a load replaces the scene and would leave a
    // stored reference dangling. It does not check for null, so DriverFloor must be loaded first.
    // The full path matters: the scene has a second object named Counter at its root.
    TapCounter& Counter() { return *Scene::Find("Floor/Counter")->GetComponent<TapCounter>(); }

    HeadlessBackend backend_;
    // Declared after backend_ so that it is built from a finished backend and destroyed before it.
    Driver driver_{backend_};
    std::vector<std::filesystem::path> savedRoots_;
};

TEST_F(DriverTest, ScriptPlaysASessionEndToEnd) {
    std::istringstream script("# a short session on the fixture floor\n"
                              "load DriverFloor\n"
                              "frames 2\n"
                              "tap 540 960\n"
                              "swipe left\n"
                              "\n"
                              "swipe forward\n"
                              "key Q\n"
                              "pause\n"
                              "resume\n"
                              "find TapCounter\n"
                              "echo done\n"
                              "quit\n"
                              "echo never answered\n");
    std::ostringstream out;
    EXPECT_EQ(driver_.RunScript(script, out), 0);
    // Eleven answers for eleven commands: the comment and the blank line give none, and neither
    // does the echo after "quit", since the script ends there.
    EXPECT_EQ(Lines(out.str()), (std::vector<std::string>{"ok", "ok", "ok", "ok", "ok", "ok", "ok", "ok",
                                                          "[\"Floor/Counter\"]", "done", "ok"}));
    TapCounter& counter = Counter();
    EXPECT_EQ(counter.taps, 1);
    EXPECT_EQ(counter.swipes, (std::vector<std::string>{"LEFT", "FORWARD"}));
    EXPECT_EQ(counter.keys, 1);
    EXPECT_EQ(counter.pauses, (std::vector<bool>{true, false}));
    EXPECT_EQ(counter.quits, 1);
    EXPECT_TRUE(Application::isQuitting());
    EXPECT_TRUE(driver_.finished());
}

TEST_F(DriverTest, InputReachesTheGameAsAFingerWould) {
    struct Case {
        const char* script;
        std::vector<std::string> journal;
    };
    // Down, move and up each run a frame of their own, which is why every one has its own entry. A
    // delta is measured from the previous frame: "up 30 15" after 20,15 gives 10,0, and an idle
    // frame in between reads Stationary with 0,0.
    const Case cases[] = {
        {"tap 100 200", {"down 100,200 touches=1 Began delta=0,0", "up 100,200 touches=1 Ended delta=0,0"}},
        {"down 10 10\nmove 20 15\nframes 1\nup 30 15",
         {"down 10,10 touches=1 Began delta=0,0", "held 20,15 touches=1 Moved delta=10,5",
          "held 20,15 touches=1 Stationary delta=0,0", "up 30,15 touches=1 Ended delta=10,0"}},
        // 15 % of 1080 pixels from the centre, in five moves of 32.4.
        {"swipe right",
         {"down 540,960 touches=1 Began delta=0,0", "held 572,960 touches=1 Moved delta=32,0",
          "held 605,960 touches=1 Moved delta=32,0", "held 637,960 touches=1 Moved delta=32,0",
          "held 670,960 touches=1 Moved delta=32,0", "held 702,960 touches=1 Moved delta=32,0",
          "up 702,960 touches=1 Ended delta=0,0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        // Loading again gives a new Counter with an empty journal, so the cases do not see each
        // other's input.
        ASSERT_EQ(driver_.Run("load DriverFloor"), "ok");
        driver_.Run(c.script);
        EXPECT_EQ(Counter().journal, c.journal);
        // The finger is gone the frame after it lifts.
        driver_.Frames(1);
        EXPECT_EQ(Input::touchCount(), 0);
    }
}

TEST_F(DriverTest, SwipesTravelFifteenPercentOfTheScreenSide) {
    struct Case {
        SwipeDirection direction;
        const char* lastLine;
    };
    // The distance follows the side along the swipe: 15 % of 1080 is 162, giving 540 - 162 = 378
    // and 540 + 162 = 702; 15 % of 1920 is 288, giving 960 + 288 = 1248 and 960 - 288 = 672.
    const Case cases[] = {
        {SwipeDirection::Left, "up 378,960 touches=1 Ended delta=0,0"},
        {SwipeDirection::Right, "up 702,960 touches=1 Ended delta=0,0"},
        {SwipeDirection::Forward, "up 540,1248 touches=1 Ended delta=0,0"}, // y grows upwards
        {SwipeDirection::Backward, "up 540,672 touches=1 Ended delta=0,0"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(driver_.Load("DriverFloor"));
        driver_.Swipe(c.direction);
        ASSERT_FALSE(Counter().journal.empty());
        EXPECT_EQ(Counter().journal.back(), c.lastLine);
        EXPECT_EQ(Counter().taps, 0);
        EXPECT_EQ(Counter().swipes.size(), 1u);
    }
}

TEST_F(DriverTest, ErrorsNameTheirLineAndTheScriptGoesOn) {
    const std::string script = "frames 2\n"
                               "jump\n"
                               "\n"
                               "# still counted\n"
                               "frames x\n"
                               "up 5 5\n"
                               "load Nowhere\n"
                               "inspect Nobody\n"
                               "screenshot shot.png\n"
                               "frames 3\n";
    std::istringstream in(script);
    std::ostringstream out;
    // The result is 1 however many lines failed; errorCount() below holds the number, here 6.
    EXPECT_EQ(driver_.RunScript(in, out), 1);
    EXPECT_EQ(Lines(out.str()),
              (std::vector<std::string>{
                  "ok",
                  "error: line 2: unknown command 'jump'",
                  "error: line 5: 'frames' needs a whole number of frames, got 'x'",
                  "error: line 6: 'up' without a 'down' before it",
                  "error: line 7: cannot load scene 'Nowhere'",
                  "error: line 8: no object or component type 'Nobody'",
                  "error: line 9: cannot take screenshot 'shot.png': the headless backend has no window",
                  "ok",
              }));
    // 2 + 3 frames from the two valid lines, so a refused command must not advance the game.
    EXPECT_EQ(Time::frameCount(), 5); // the lines after the errors still ran
    EXPECT_EQ(driver_.errorCount(), 6);
    EXPECT_TRUE(Debug::Contains("Scene 'Nowhere' does not exist"));
}

TEST_F(DriverTest, FindListsActiveObjectsByNameOrComponentInSceneOrder) {
    ASSERT_TRUE(driver_.Load("DriverFloor"));
    // The Shelf also carries a TapCounter but is inactive.
    EXPECT_EQ(driver_.Find("TapCounter"), (std::vector<std::string>{"Floor/Counter"}));
    // A name finds both objects, while the component type above found only the one under Floor. An
    // inactive object such as Late or Shelf is left out.
    EXPECT_EQ(driver_.Find("Counter"), (std::vector<std::string>{"Floor/Counter", "Counter"}));
    EXPECT_EQ(driver_.Find("Late"), std::vector<std::string>{});
    EXPECT_EQ(driver_.Run("find Shelf"), "[]");
    Scene::Find("Floor/Shelf")->SetActive(true);
    EXPECT_EQ(driver_.Run("find TapCounter"), "[\"Floor/Counter\",\"Floor/Shelf\"]");
}

TEST_F(DriverTest, WaitRunsFramesUntilTheObjectAppears) {
    ASSERT_TRUE(driver_.Load("DriverFloor"));
    // The limit of 2 s is 120 frames, well beyond the ten fixed steps the waker needs.
    EXPECT_EQ(driver_.Run("wait Late 2"), "ok");
    const auto* waker = Scene::Find("Waker")->GetComponent<DriverWaker>();
    ASSERT_GE(waker->wokeOnFrame, 0);
    // It returns at the end of the frame that switched the object on, not later.
    EXPECT_EQ(Time::frameCount(), waker->wokeOnFrame + 1);
    // Something already there costs no frame.
    EXPECT_EQ(driver_.Run("wait Counter"), "ok");
    EXPECT_EQ(Time::frameCount(), waker->wokeOnFrame + 1);
}

TEST_F(DriverTest, WaitGivesUpAfterItsTimeLimit) {
    ASSERT_TRUE(driver_.Load("DriverFloor"));
    EXPECT_EQ(driver_.Run("wait Thief 0.5"), "error: line 1: 'Thief' did not appear within 0.5 s");
    // 0.5 s at 60 frames per second is 30 frames, and the 0.25 s wait below adds 15 to reach 45.
    EXPECT_EQ(Time::frameCount(), 30);
    EXPECT_EQ(driver_.Run("wait scene WorldMap 0.25"),
              "error: line 2: scene 'WorldMap' was not reached within 0.25 s");
    EXPECT_EQ(Time::frameCount(), 45);
    // The condition is tested before the time limit, so a limit of 0 still succeeds when the scene
    // is already there.
    EXPECT_EQ(driver_.Run("wait scene DriverFloor 0"), "ok");
    EXPECT_EQ(driver_.errorCount(), 2);
}

TEST_F(DriverTest, SpansOfTimeBeyondADayAreRefusedWithAnErrorLineAndRunNoFrame) {
    ASSERT_TRUE(driver_.Load("DriverFloor"));
    const int before = Time::frameCount();
    // The bound keeps frame counts inside an int: 40000000 s would be 2400000000 frames, above the
    // 2147483647 a 32-bit int can hold. One day is 86400 s, or 86400 x 60 = 5184000 frames, the
    // limit that "frames" reports.
    EXPECT_EQ(driver_.Run("seconds 40000000"),
              "error: line 1: 'seconds' needs at most 86400 seconds, got '40000000'");
    EXPECT_EQ(driver_.Run("wait Thief 1e9"),
              "error: line 2: 'wait' needs a time limit of at most 86400 s, got 'Thief 1e9'");
    EXPECT_EQ(driver_.Run("frames 2147483647"),
              "error: line 3: 'frames' needs at most 5184000 frames, got '2147483647'");
    EXPECT_EQ(driver_.Run("tap 1e30 10"),
              "error: line 4: 'tap' needs X and Y within 100000 pixels, got '1e30 10'");
    EXPECT_EQ(Time::frameCount(), before);
    EXPECT_EQ(driver_.errorCount(), 4);
    // A span within the bound runs in full.
    EXPECT_EQ(driver_.Run("seconds 2"), "ok");
    EXPECT_EQ(Time::frameCount(), before + 120);
}

TEST_F(DriverTest, WaitStopsWhenTheGameQuits) {
    ASSERT_TRUE(driver_.Load("DriverFloor"));
    // Quitting first means the wait must return at once with its own message, without running a
    // frame towards the time limit.
    Application::Quit();
    EXPECT_EQ(driver_.Wait("Thief").text, "'Thief' did not appear: the game quit");
    EXPECT_EQ(Time::frameCount(), 0);
}

TEST_F(DriverTest, InspectShowsPoseAndReflectedFieldsInDeclaredOrder) {
    ASSERT_TRUE(driver_.Load("DriverFloor"));
    // Gives the inspected component some state to show: this tap is the "taps":1 in the JSON
    // below.
    driver_.Tap(540, 960);
    const OrderedJson counter = driver_.Inspect("Floor/Counter");
    ASSERT_TRUE(counter.is_object());
    EXPECT_EQ(counter["name"], "Counter");
    EXPECT_EQ(counter["path"], "Floor/Counter");
    EXPECT_EQ(counter["activeSelf"], true);
    EXPECT_EQ(counter["activeInHierarchy"], true);
    EXPECT_EQ(counter["layer"], 0);
    EXPECT_EQ(OneLine(counter["position"]), "[1.0,2.0,3.0]");
    EXPECT_EQ(OneLine(counter["rotation"]), "[0.0,90.0,0.0]");
    EXPECT_EQ(OneLine(counter["scale"]), "[2.0,2.0,2.0]");
    ASSERT_EQ(counter["components"].size(), 1u);
    // 0.1 as a float, printed without the digits a double would add.
    EXPECT_EQ(
        OneLine(counter["components"][0]),
        R"({"type":"TapCounter","enabled":true,"fields":{"label":"till","speed":0.1,"taps":1,"swipes":[],"keys":0,"presses":0}})");

    // A component type names the first object carrying one, active or not.
    const OrderedJson waker = driver_.Inspect("DriverWaker");
    EXPECT_EQ(waker["path"], "Waker");
    // A reference prints as the name of its target. The steps and wokeOnFrame counters are not
    // reflected and so do not appear.
    EXPECT_EQ(OneLine(waker["components"][0]["fields"]), R"({"target":"Late","afterSteps":10})");
    const OrderedJson shelf = driver_.Inspect("Floor/Shelf");
    EXPECT_EQ(shelf["activeSelf"], false);
    EXPECT_TRUE(driver_.Inspect("Nobody").is_null());
}

TEST_F(DriverTest, PressTapsTheCentreOfTheElementThroughTheHitTest) {
    struct Case {
        int screenWidth, screenHeight;
        const char* command;
        const char* answer;
        int presses;              // counted by the buttons' bindings
        const char* firstJournal; // where the finger went down, if it did
    };
    // "ok" only says that the tap was delivered; whether a button took it shows in the press
    // count, which stays 0 under the cover or on a hidden button. On the half-size screen the
    // expected point halves too, from 540,1260 to 270,630.
    const Case cases[] = {
        {1080, 1920, "press Canvas/SendButton", "ok", 3, "down 540,1260"},
        {540, 960, "press Canvas/SendButton", "ok", 3, "down 270,630"}, // the canvas scales with the screen
        {1080, 1920, "press Send message", "ok", 3, "down 540,1260"},   // by its label's text
        {1080, 1920, "press Canvas/CoveredButton", "ok", 0, "down 540,660"}, // the cover takes the tap
        {1080, 1920, "press Canvas/HiddenButton", "ok", 0, "down 540,260"},
        {1080, 1920, "press Hidden", "ok", 0, "down 540,260"},
        {1080, 1920, "press Till", "error: line 2: 'Till' has no RectTransform", 0, nullptr},
        {1080, 1920, "press Nope", "error: line 2: no object or label 'Nope'", 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        // The size is set before the load so that the canvas is laid out for it when the command
        // looks up the element's centre.
        DeviceData().screenWidth = c.screenWidth;
        DeviceData().screenHeight = c.screenHeight;
        Driver driver(backend_);
        ASSERT_EQ(driver.Run("load DriverMenu"), "ok");
        EXPECT_EQ(driver.Run(c.command), c.answer);
        const auto* till = Scene::Find("Till")->GetComponent<TapCounter>();
        EXPECT_EQ(till->presses, c.presses);
        if (c.firstJournal) {
            // Fatal because the two entries are indexed next. A press is exactly one down and one
            // up, with no held frame between them.
            ASSERT_EQ(till->journal.size(), 2u);
            EXPECT_TRUE(till->journal[0].starts_with(c.firstJournal)) << till->journal[0];
            EXPECT_TRUE(till->journal[1].starts_with("up")) << till->journal[1];
        } else {
            // A press that cannot find its element must not touch the screen at all.
            EXPECT_TRUE(till->journal.empty());
        }
    }
}

TEST_F(DriverTest, InspectShowsButtonBindingsAsComponentAndMethod) {
    ASSERT_TRUE(driver_.Load("DriverMenu"));
    const OrderedJson button = driver_.Inspect("Canvas/SendButton");
    ASSERT_TRUE(button.is_object());
    // Points into the button JSON, which outlives it, and stays null if no Button component is
    // found.
    const OrderedJson* onClick = nullptr;
    for (const auto& c : button["components"])
        if (c["type"] == "Button") onClick = &c["fields"]["onClick"];
    ASSERT_NE(onClick, nullptr);
    // The raw string needs its own delimiter: the text contains a closing bracket followed by a
    // quote, which would end a plain raw string early.
    EXPECT_EQ(OneLine(*onClick), R"j(["Till:TapCounter.OnPressed","Till:TapCounter.Add(2)"])j");
}

TEST_F(DriverTest, ButtonBindingsReadAsTargetAndMethod) {
    // Covers the ways an argument can appear: null or absent gives no brackets, while a number or
    // a string is put inside them without quotes. A null target reads as (missing).
    Json fields = {{"onClick",
                    {{{"target", "Tablet:Tablet"}, {"method", "OnSendButton"}, {"argument", nullptr}},
                     {{"target", "Canvas/Menu:MasterUI"}, {"method", "OpenPanel"}, {"argument", 3}},
                     {{"target", "Canvas/Menu:MasterUI"}, {"method", "Say"}, {"argument", "hi"}},
                     {{"target", nullptr}, {"method", "OnSendButton"}}}},
                   {"other", {{"target", "x"}, {"method", "y"}, {"extra", 1}}}};
    CollapseBindings(fields);
    EXPECT_EQ(OneLine(fields["onClick"]),
              R"j(["Tablet:Tablet.OnSendButton","Canvas/Menu:MasterUI.OpenPanel(3)",)j"
              R"j("Canvas/Menu:MasterUI.Say(hi)","(missing).OnSendButton"])j");
    // A record with more than a binding's fields is left alone.
    EXPECT_TRUE(fields["other"].is_object());
}

TEST_F(DriverTest, DumpIsOneLineOfJsonLedBySceneFrameAndTime) {
    // Static because the registered holder keeps their addresses, which must stay valid after this
    // test body has returned.
    static int wallet = 0;
    static float multiplier = 0.0f;
    RegisterStaticHolder("DriverTestHolder", [](StaticHolderFields& f) {
        f.field("wallet", &wallet).field("multiplier", &multiplier);
    });
    // Assigned here and not in the declarations, since a static is initialised only once and a
    // repeated run must start from the same values.
    wallet = 250;
    multiplier = 1.1f;
    ASSERT_TRUE(driver_.Load("DriverFloor"));
    driver_.Frames(12);
    const std::string line = driver_.Run("dump");
    EXPECT_EQ(line.find('\n'), std::string::npos);
    // With exceptions turned off, malformed text gives a discarded value instead of a throw, and
    // the is_object() check below then fails with the line printed.
    const Json dump = Json::parse(line, nullptr, false);
    ASSERT_TRUE(dump.is_object()) << line;
    // Checked on the raw text because parsing into Json sorts the keys and loses their order. The
    // time is 12 frames / 60 = 0.2 s.
    EXPECT_TRUE(line.starts_with(R"({"scene":"DriverFloor","frame":12,"time":0.2,)")) << line;
    // The keys come out alphabetically here, although wallet was registered first.
    EXPECT_EQ(OneLine(dump["DriverTestHolder"]), R"({"multiplier":1.1,"wallet":250})");
}

TEST_F(DriverTest, QuitTellsTheComponentsOnceAndEndsTheScript) {
    ASSERT_TRUE(driver_.Load("DriverFloor"));
    // The game asks to quit itself, as its back key does.
    Application::Quit();
    // The backend finds the quit request, tells the components and reports that there is no
    // further frame. The frame count checked at the end stays at 0.
    EXPECT_FALSE(backend_.Frame());
    // The game has already ended, so even the leading "quit" gets no answer, and the components
    // are not told a second time.
    EXPECT_EQ(driver_.Run("quit\nframes 10\necho late"), "");
    EXPECT_EQ(Counter().quits, 1);
    EXPECT_EQ(Time::frameCount(), 0);
}

} // namespace
} // namespace aisle
