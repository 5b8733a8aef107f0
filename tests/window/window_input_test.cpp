// SDL events as the game hears them. The events are made by hand, so these
// tests need neither a display nor a GL driver.
#include "engine/platform_state.h"
#include "engine/runtime.h"
#include "platform/application.h"
#include "platform/scene.h"
#include "platform/type_registration.h"
#include "window/window_input.h"

#include <gtest/gtest.h>

namespace aisle {
namespace {

// Feeds hand-built SDL events to a WindowInput and checks what lands in the shared InputData, the
// quit flags and the pause callbacks. Each test gets a reset Runtime and a new WindowInput with
// its sizes set, since pixel positions are worked out from those sizes. The small builders make
// the events, and Handle takes each one with a flag that says whether a script is driving the
// game. The listener component records the pause calls that reach a scene, in order.
class PauseListener : public Component {
  public:
    static constexpr std::string_view kTypeName = "WindowPauseListener";
    template <class F> static void Reflect(F&) {}
    // Static, so a test can read it without a pointer to the component the scene holds. It
    // outlives each test, so SetUp has to clear it.
    static inline std::vector<bool> heard;
    void OnApplicationPause(bool paused) override { heard.push_back(paused); }
};
// Held at namespace scope so that registration runs during static initialisation, before a test
// adds the component.
[[maybe_unused]] const auto& kPauseListenerType = RegisterType<PauseListener>();

class WindowInputTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Runtime::Get().Reset();
        PauseListener::heard.clear();
        // Equal window and drawable sizes give a scale of 1, so mouse coordinates map to pixels
        // one to one.
        input_.SetSizes({540, 960}, {540, 960});
    }
    void TearDown() override { Runtime::Get().Reset(); }

    // SDL_Event is a union, and motion and button events keep their coordinates in different
    // members, so the type decides which one is filled. Motion ignores the button argument.
    static SDL_Event Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
            e.motion.which = which;
        } else {
            e.button.x = x;
            e.button.y = y;
            e.button.button = button;
            e.button.which = which;
        }
        return e;
    }
    // Finger coordinates are fractions of the window from its top-left corner, not pixels.
    static SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    }
    static SDL_Event Key(SDL_Keycode key, Uint8 repeat = 0) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = key;
        e.key.repeat = repeat;
        return e;
    }
    static SDL_Event WindowEvent(Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        return e;
    }
    static const PointerState& Pointer() { return InputData().pointer; }

    // Declared before input_, which takes it in its constructor; members are built in this order.
    HeadlessBackend core_;
    WindowInput input_{core_};
};

TEST_F(WindowInputTest, LeftMouseButtonIsThePointerWithYUp) {
    input_.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 10, 20), false);
    EXPECT_TRUE(Pointer().down);
    EXPECT_TRUE(Pointer().held);
    // SDL counts y down from the top row, the game up from the bottom one: 960 - 1 - 20 = 939.
    EXPECT_EQ(Pointer().position, glm::vec2(10, 939));
    ASSERT_EQ(InputData().touches.size(), 1u); // and finger 0, as a phone reports it
    input_.Handle(Mouse(SDL_MOUSEMOTION, 30, 40), false);
    EXPECT_EQ(Pointer().position, glm::vec2(30, 919));
    input_.Handle(Mouse(SDL_MOUSEBUTTONUP, 30, 40), false);
    EXPECT_FALSE(Pointer().held);
    EXPECT_TRUE(Pointer().up);
}

TEST_F(WindowInputTest, OtherMouseButtonsAndTouchEchoesAreIgnored) {
    input_.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 10, 20, SDL_BUTTON_RIGHT), false);
    // SDL marks mouse events it makes from touches with this id. Taking them too would count one
    // finger twice.
    input_.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 10, 20, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID), false);
    EXPECT_FALSE(Pointer().held);
}

TEST_F(WindowInputTest, FirstFingerIsThePointerAndOthersAreNot) {
    input_.Handle(Finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f), false);
    // x is 0.5 * 540 = 270 and y is (1 - 0.25) * 960 = 720.
    EXPECT_EQ(Pointer().position, glm::vec2(270, 720));
    input_.Handle(Finger(SDL_FINGERDOWN, 8, 0.1f, 0.1f), false);
    input_.Handle(Finger(SDL_FINGERMOTION, 8, 0.2f, 0.2f), false);
    // Following finger 8 would have moved the pointer to (54, 864) on its press.
    EXPECT_EQ(Pointer().position, glm::vec2(270, 720));
    input_.Handle(Finger(SDL_FINGERUP, 8, 0.2f, 0.2f), false);
    EXPECT_TRUE(Pointer().held);
    input_.Handle(Finger(SDL_FINGERMOTION, 7, 0.5f, 0.5f), false);
    EXPECT_EQ(Pointer().position, glm::vec2(270, 480));
    input_.Handle(Finger(SDL_FINGERUP, 7, 0.5f, 0.5f), false);
    EXPECT_FALSE(Pointer().held);
    // The next finger down takes over.
    input_.Handle(Finger(SDL_FINGERDOWN, 9, 0.0f, 1.0f), false);
    EXPECT_EQ(Pointer().position, glm::vec2(0, 0));
}

TEST_F(WindowInputTest, HighDensityScreensReportDrawablePixels) {
    input_.SetSizes({540, 960}, {1080, 1920});
    input_.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 10, 20), false);
    // The drawable is twice the window, so (10, 20) scales to (20, 40) before the flip: 1920 - 1 -
    // 40 = 1879.
    EXPECT_EQ(Pointer().position, glm::vec2(20, 1879));
}

TEST_F(WindowInputTest, GameKeysReachTheGame) {
    const std::pair<SDL_Keycode, KeyCode> keys[] = {{SDLK_q, KeyCode::Q},
                                                    {SDLK_u, KeyCode::U},
                                                    {SDLK_a, KeyCode::A},
                                                    {SDLK_ESCAPE, KeyCode::Escape},
                                                    {SDLK_AC_BACK, KeyCode::Escape}};
    for (const auto& [sdl, key] : keys) {
        // Clears the key left by the previous pass. Two SDL keys map to Escape, so without this
        // the second would pass on the flag set by the first.
        InputData() = InputState{};
        input_.Handle(Key(sdl), false);
        EXPECT_TRUE(InputData().keysDown[static_cast<size_t>(key)]) << SDL_GetKeyName(sdl);
    }
    EXPECT_EQ(KeyFromSdl(SDLK_z), std::nullopt);
    // Holding a key down repeats it; the game hears only the press.
    InputData() = InputState{};
    input_.Handle(Key(SDLK_q, 1), false);
    EXPECT_FALSE(InputData().keysDown[static_cast<size_t>(KeyCode::Q)]);
}

TEST_F(WindowInputTest, ClosingTheWindowQuitsOnce) {
    input_.Handle(WindowEvent(SDL_WINDOWEVENT_CLOSE), false);
    EXPECT_TRUE(Application::isQuitting());
    EXPECT_TRUE(core_.quitting());
}

TEST_F(WindowInputTest, FocusLostAndGainedPauseAndResume) {
    Scene::Create("Listener")->AddComponent<PauseListener>();
    input_.Handle(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST), false);
    input_.Handle(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST), false); // already paused
    input_.Handle(WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED), false);
    // The second focus loss adds no entry, or the list would be {true, true, false}.
    EXPECT_EQ(PauseListener::heard, (std::vector<bool>{true, false}));
    EXPECT_FALSE(input_.paused());
}

TEST_F(WindowInputTest, ScriptsIgnoreThePersonButNotTheCloseButton) {
    // The same press and key take effect in the tests above, where the flag is false.
    input_.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 10, 20), true);
    input_.Handle(Key(SDLK_q), true);
    EXPECT_FALSE(Pointer().held);
    EXPECT_FALSE(InputData().keysDown[static_cast<size_t>(KeyCode::Q)]);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    input_.Handle(quit, true);
    EXPECT_TRUE(core_.quitting());
}

} // namespace
} // namespace aisle
