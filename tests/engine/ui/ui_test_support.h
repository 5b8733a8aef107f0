/*
 * Drives the interface through global state: the helpers write the device and input data, and
 * Frame lets the runtime act on it. Objects are created in the scene and handed out as raw
 * pointers, which a test must not use after TearDown has reset the runtime. Pointer helpers run
 * their own frame, so a test reads results straight after the call.
 */
#pragma once
// The fixture every interface test starts from: an empty runtime on the
// reference screen, the pointer up, and helpers to build rectangles and to
// drive the pointer one frame at a time.
#include "engine/platform_state.h"
#include "engine/runtime.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/ui.h"

#include <gtest/gtest.h>
#include <string>

namespace aisle::uitest {

// With equal anchors, size is the rectangle's own size; with anchors apart, it is added to the
// span between them, so anchors 0 to 1 with size 0 fill the parent. Designated initializers must
// follow the order of these fields.
struct Box {
    glm::vec2 anchorMin{0.5f, 0.5f};
    glm::vec2 anchorMax{0.5f, 0.5f};
    glm::vec2 pivot{0.5f, 0.5f};
    glm::vec2 position{0.0f, 0.0f};
    glm::vec2 size{100.0f, 100.0f};
};

// All four sides are checked even if one fails. Failures point at these lines and not at the
// caller, so a SCOPED_TRACE helps when a test calls this repeatedly.
inline void ExpectRect(const Rect& actual, const Rect& expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.width, expected.width, tolerance);
    EXPECT_NEAR(actual.height, expected.height, tolerance);
}

class UiTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Runtime::Get().Reset();
        SetScreen(1080, 1920);
        InputData() = InputState{};
        // Cleared last, so lines logged by the reset above do not count as the test's own.
        Debug::ClearHistory();
    }
    void TearDown() override {
        Runtime::Get().Reset();
        SetScreen(1080, 1920);
        InputData() = InputState{};
    }

    static void SetScreen(int width, int height) {
        DeviceData().screenWidth = width;
        DeviceData().screenHeight = height;
    }
    // The step is fixed, so 60 calls are one second of game time however fast the machine is.
    static void Frame() { Runtime::Get().Frame(1.0f / 60.0f); }

    static Canvas* MakeCanvas(const std::string& name = "Canvas", int sortingOrder = 0) {
        GameObject* go = Scene::Create(name);
        go->AddComponent<RectTransform>();
        auto* canvas = go->AddComponent<Canvas>();
        canvas->sortingOrder = sortingOrder;
        return canvas;
    }
    static RectTransform* MakeRect(const std::string& name, Component& parent, const Box& box = {}) {
        return MakeRect(name, parent.gameObject(), box);
    }
    static RectTransform* MakeRect(const std::string& name, GameObject& parent, const Box& box = {}) {
        GameObject* go = Scene::Create(name, &parent.transform());
        auto* rt = go->AddComponent<RectTransform>();
        rt->anchorMin = box.anchorMin;
        rt->anchorMax = box.anchorMax;
        rt->pivot = box.pivot;
        rt->anchoredPosition = box.position;
        rt->sizeDelta = box.size;
        return rt;
    }
    // A rectangle with an image, and a button on it.
    static Button* MakeButton(const std::string& name, Component& parent, const Box& box = {}) {
        RectTransform* rt = MakeRect(name, parent, box);
        rt->gameObject().AddComponent<Image>();
        return rt->gameObject().AddComponent<Button>();
    }

    // One frame each: the pointer goes down, moves while held, goes up.
    static void Press(glm::vec2 at) {
        PointerState& p = InputData().pointer;
        p.down = p.held = true;
        p.position = at;
        Frame();
    }
    static void MoveTo(glm::vec2 at) {
        // Leaves the button state alone: after Press this is a drag, without it a plain move.
        InputData().pointer.position = at;
        Frame();
    }
    static void Release(glm::vec2 at) {
        PointerState& p = InputData().pointer;
        // The last position and the release land in the same frame.
        p.held = false;
        p.up = true;
        p.position = at;
        Frame();
    }
    static void Tap(glm::vec2 at) {
        Press(at);
        Release(at);
    }
    // The object must have a RectTransform; the result is dereferenced unchecked.
    static glm::vec2 CenterOf(const Component& c) {
        return c.gameObject().GetComponent<RectTransform>()->ScreenRect().center();
    }
};

} // namespace aisle::uitest
