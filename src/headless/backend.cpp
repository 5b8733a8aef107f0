/*
 * Runs the game without a device by writing screen, seed, clock and input into engine state shared
 * by the whole process, then stepping the runtime by a fixed slice of time. Pointer and key calls
 * only edit the shared input, so nothing reacts to them until the next Frame. They keep the
 * pointer and the touch with finger id 0 in agreement through down, move and up. A quit may come
 * from the game or the driver, and both ways end in Quit.
 */
#include "headless/backend.h"

#include "engine/platform_state.h"
#include "engine/runtime.h"
#include "headless/register_game.h"
#include "platform/application.h"

#include <algorithm>

namespace aisle {

namespace {
// Null when finger 0 is not in the list. The result points into touches, so don't hold it across a
// push or an erase.
Touch* PrimaryTouch() {
    auto& touches = InputData().touches;
    auto it = std::find_if(touches.begin(), touches.end(), [](const Touch& t) { return t.fingerId == 0; });
    return it == touches.end() ? nullptr : &*it;
}
} // namespace

HeadlessBackend::HeadlessBackend(const HeadlessSettings& settings) {
    RegisterGame(); // the first backend of the process registers the game
    DeviceState& device = DeviceData();
    device.screenWidth = settings.screenWidth;
    device.screenHeight = settings.screenHeight;
    if (!settings.dataDir.empty()) device.persistentDataPath = settings.dataDir;
    if (settings.seed) {
        device.seed = *settings.seed;
        device.seedFixed = true;
    }
    if (settings.clockStart) device.fixedNow = *settings.clockStart;
    // This flag and the input outlive a backend, so a quit or a held finger would otherwise carry
    // over into the new run.
    device.quitRequested = false;
    InputData() = InputState{};
}

bool HeadlessBackend::Frame() {
    if (quitting()) {
        Quit(); // the game asked through Application::Quit; tell the components once
        return false;
    }
    Runtime::Get().Frame(kFrameSeconds);
    if (presenter_) presenter_->Present();
    // A quit during this frame is announced at once, yet the frame still counts as run; the next
    // call returns false.
    if (quitting()) Quit();
    return true;
}

void HeadlessBackend::Frames(int count) {
    for (int i = 0; i < count; ++i)
        if (!Frame()) return;
}

bool HeadlessBackend::quitting() const {
    return Application::isQuitting();
}

void HeadlessBackend::Quit() {
    if (!quitNotified_) {
        // Set before the notice, so a component that leads back here does not set off a second
        // one.
        quitNotified_ = true;
        Runtime::Get().NotifyQuit();
    }
    Application::Quit();
}

void HeadlessBackend::PointerDown(glm::vec2 position) {
    PointerState& p = InputData().pointer;
    p.down = true;
    p.held = true;
    p.position = position;
    auto& touches = InputData().touches;
    // Removes finger 0 of an earlier press, so the list holds one entry for it.
    std::erase_if(touches, [](const Touch& t) { return t.fingerId == 0; });
    touches.push_back({0, position, {0.0f, 0.0f}, TouchPhase::Began});
}

void HeadlessBackend::PointerMove(glm::vec2 position) {
    PointerState& p = InputData().pointer;
    if (p.held) {
        if (Touch* t = PrimaryTouch()) {
            // Adds up over several moves: x from 10 to 15 to 18 gives 5 + 3 = 8.
            t->deltaPosition += position - t->position;
            t->position = position;
            // A finger that went down this frame is still beginning, wherever it is now.
            if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
        }
    }
    p.position = position; // a mouse reports its position even with no button held
}

bool HeadlessBackend::PointerUp(glm::vec2 position) {
    PointerState& p = InputData().pointer;
    if (!p.held) return false;
    // Must run while held is still true, or the touch would miss its last position and delta.
    PointerMove(position);
    p.held = false;
    p.up = true;
    if (Touch* t = PrimaryTouch()) t->phase = TouchPhase::Ended;
    return true;
}

bool HeadlessBackend::pointerHeld() const {
    return InputData().pointer.held;
}

void HeadlessBackend::KeyDown(KeyCode key) {
    auto& keys = InputData().keysDown;
    const auto index = static_cast<size_t>(key);
    if (index < keys.size()) keys[index] = true;
}

} // namespace aisle
