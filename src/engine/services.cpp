#include "engine/audio_output.h"
#include "engine/platform_state.h"
#include "platform/application.h"
#include "platform/input.h"
#include "platform/random.h"
#include "platform/time.h"

#include <chrono>
#include <random>

namespace aisle {

TimeState& TimeData() {
    static TimeState s;
    return s;
}
InputState& InputData() {
    static InputState s;
    return s;
}
DeviceState& DeviceData() {
    static DeviceState s;
    return s;
}

void InputState::EndFrame() {
    pointer.down = false;
    pointer.up = false;
    keysDown.fill(false);
    std::erase_if(touches, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    for (Touch& t : touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {0, 0};
    }
}

// ---- Time ----
float Time::deltaTime() {
    return TimeData().deltaTime;
}
float Time::time() {
    return static_cast<float>(TimeData().time);
}
double Time::timeAsDouble() {
    return TimeData().time;
}
float Time::unscaledDeltaTime() {
    return TimeData().frameDelta;
}
int Time::frameCount() {
    return TimeData().frameCount;
}
int Time::fixedStepCount() {
    return TimeData().fixedStepCount;
}
bool Time::inFixedStep() {
    return TimeData().inFixedStep;
}
double Time::realtimeSinceStartup() {
    static const auto start = std::chrono::steady_clock::now();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// ---- Random ----
namespace {
std::mt19937& Generator() {
    static std::mt19937 g(12345u);
    return g;
}
} // namespace

void Random::InitState(uint32_t seed) {
    Generator().seed(seed);
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    std::uniform_int_distribution<int> d(minInclusive, maxExclusive - 1);
    return d(Generator());
}

float Random::Range(float minInclusive, float maxInclusive) {
    if (maxInclusive < minInclusive) std::swap(minInclusive, maxInclusive);
    return minInclusive + (maxInclusive - minInclusive) * value();
}

float Random::value() {
    // 24 random bits over 2^24 - 1 reach both 0 and 1 exactly.
    constexpr uint32_t kMax = (1u << 24) - 1u;
    return static_cast<float>(Generator()() & kMax) / static_cast<float>(kMax);
}

// ---- Input ----
bool Input::GetMouseButtonDown(int button) {
    return button == 0 && InputData().pointer.down;
}
bool Input::GetMouseButton(int button) {
    return button == 0 && InputData().pointer.held;
}
bool Input::GetMouseButtonUp(int button) {
    return button == 0 && InputData().pointer.up;
}
glm::vec2 Input::mousePosition() {
    return InputData().pointer.position;
}
int Input::touchCount() {
    return static_cast<int>(InputData().touches.size());
}
const Touch& Input::GetTouch(int index) {
    static const Touch none{};
    const auto& t = InputData().touches;
    return index >= 0 && index < static_cast<int>(t.size()) ? t[static_cast<size_t>(index)] : none;
}
bool Input::GetKeyDown(KeyCode key) {
    auto i = static_cast<size_t>(key);
    return i < InputData().keysDown.size() && InputData().keysDown[i];
}

// ---- Application and device ----
const std::string& Application::persistentDataPath() {
    return DeviceData().persistentDataPath;
}
void Application::Quit() {
    DeviceData().quitRequested = true;
}
bool Application::isQuitting() {
    return DeviceData().quitRequested;
}
int Application::targetFrameRate() {
    return DeviceData().targetFrameRate;
}
void Application::SetTargetFrameRate(int fps) {
    DeviceData().targetFrameRate = fps;
}
NetworkReachability Application::internetReachability() {
    return DeviceData().reachability;
}

int Screen::width() {
    return DeviceData().screenWidth;
}
int Screen::height() {
    return DeviceData().screenHeight;
}
int Screen::sleepTimeout() {
    return DeviceData().sleepTimeout;
}
void Screen::SetSleepTimeout(int value) {
    DeviceData().sleepTimeout = value;
}

bool AudioListener::pause() {
    return DeviceData().audioPaused;
}
void AudioListener::SetPause(bool value) {
    DeviceData().audioPaused = value;
    ApplyAudioGain();
}

Clock::TimePoint Clock::Now() {
    const auto& d = DeviceData();
    return d.fixedNow ? *d.fixedNow : std::chrono::system_clock::now();
}

uint32_t Clock::Seed() {
    const auto& d = DeviceData();
    if (d.seedFixed) return d.seed;
    return static_cast<uint32_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

} // namespace aisle
