/*
 * Keeps one shared state each for time, input and the device, and answers the static platform
 * calls from them. Accessors hand out mutable references, so the frame code writes through them
 * and the getters read the same objects. Static random calls share one generator, while a
 * RandomStream can also be used on its own. Clock converts between system time, local calendar
 * text and ticks in the device's time zone. Input edges last until EndFrame, which therefore has
 * to run after the frame's readers.
 */
#include "engine/audio_output.h"
#include "engine/platform_state.h"
#include "platform/application.h"
#include "platform/input.h"
#include "platform/random.h"
#include "platform/time.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <random>

namespace aisle {

TimeState& TimeData() {
    // Built on the first call, so code that runs during static initialisation can use it too.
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

// Clears what holds for one frame only; pointer.held and pointer.position carry over to the next.
void InputState::EndFrame() {
    pointer.down = false;
    pointer.up = false;
    keysDown.fill(false);
    // Must come before the loop below, which would turn finished touches into stationary ones that
    // never leave the list.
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
    // A float gets coarse as time grows: past 131072 seconds its steps are 1/64 s, about a 60 Hz
    // frame. Use timeAsDouble for long spans.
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
    // Counts from the first call, not from process start; the steady clock ignores changes to the
    // device's date.
    static const auto start = std::chrono::steady_clock::now();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// ---- Random ----
namespace {
RandomStream& Generator() {
    static RandomStream g(12345u);
    return g;
}
} // namespace

void Random::InitState(uint32_t seed) {
    Generator().InitState(seed);
}

int Random::Range(int minInclusive, int maxExclusive) {
    return Generator().Range(minInclusive, maxExclusive);
}

float Random::Range(float minInclusive, float maxInclusive) {
    return Generator().Range(minInclusive, maxInclusive);
}

float Random::value() {
    return Generator().value();
}

// An empty or reversed range gives minInclusive without drawing, so the stream does not advance.
int RandomStream::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // The distribution includes both ends, hence the - 1: Range(0, 3) draws 0, 1 or 2.
    std::uniform_int_distribution<int> d(minInclusive, maxExclusive - 1);
    return d(generator_);
}

float RandomStream::Range(float minInclusive, float maxInclusive) {
    // Unlike the integer overload, reversed bounds are accepted: Range(5, 2) draws from 2 to 5.
    if (maxInclusive < minInclusive) std::swap(minInclusive, maxInclusive);
    return minInclusive + (maxInclusive - minInclusive) * value();
}

float RandomStream::value() {
    // 24 random bits over 2^24 - 1 reach both 0 and 1 exactly.
    constexpr uint32_t kMax = (1u << 24) - 1u;
    return static_cast<float>(generator_() & kMax) / static_cast<float>(kMax);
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
    // A bad index yields a shared default touch. A valid one refers into the list itself, so copy
    // it if it must outlive EndFrame.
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
    // Only raises the flag that isQuitting reads; the caller carries on running.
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
    // Stored first, because ApplyAudioGain is not passed the new value.
    DeviceData().audioPaused = value;
    ApplyAudioGain();
}

Clock::TimePoint Clock::Now() {
    const auto& d = DeviceData();
    return d.fixedNow ? *d.fixedNow : std::chrono::system_clock::now();
}

namespace {
std::tm LocalCalendar(Clock::TimePoint when) {
    const std::time_t t = std::chrono::system_clock::to_time_t(when);
    std::tm local{};
    localtime_r(&t, &local);
    return local;
}
} // namespace

int64_t Clock::LocalTicks(TimePoint when) {
    // From the Unix epoch to 0001-01-01 in 100 ns ticks, then the zone's offset.
    constexpr int64_t kEpochTicks = 621355968000000000LL;
    const std::tm local = LocalCalendar(when);
    // A tick is 100 ns, so a second is 10,000,000 of them: at UTC+1 the offset is 3600 s, or
    // 36,000,000,000 ticks.
    const int64_t offsetTicks = static_cast<int64_t>(local.tm_gmtoff) * 10'000'000LL;
    const auto sinceEpoch = std::chrono::duration_cast<std::chrono::nanoseconds>(when.time_since_epoch());
    return kEpochTicks + sinceEpoch.count() / 100 + offsetTicks;
}

// Writes the 19-character form FromLocalText reads; fractions of a second are lost on the way.
std::string Clock::ToLocalText(TimePoint when) {
    const std::tm local = LocalCalendar(when);
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", local.tm_year + 1900, local.tm_mon + 1,
                  local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
    return text;
}

namespace {
constexpr int kFirstYear = 1970;
constexpr int kLastYear = 2200;
} // namespace

std::optional<Clock::TimePoint> Clock::FromLocalText(std::string_view text) {
    // Exactly the written form; 'T' between date and time is taken too.
    if (text.size() != 19) return std::nullopt;
    int fields[6] = {};
    constexpr int kStarts[6] = {0, 5, 8, 11, 14, 17};
    constexpr int kLengths[6] = {4, 2, 2, 2, 2, 2};
    for (int i = 0; i < 6; ++i)
        for (int k = 0; k < kLengths[i]; ++k) {
            const char c = text[static_cast<size_t>(kStarts[i] + k)];
            if (c < '0' || c > '9') return std::nullopt;
            // Builds the number digit by digit: "07" gives 0, then 0 * 10 + 7 = 7.
            fields[i] = fields[i] * 10 + (c - '0');
        }
    if (text[4] != '-' || text[7] != '-' || (text[10] != ' ' && text[10] != 'T') || text[13] != ':' ||
        text[16] != ':')
        return std::nullopt;
    std::tm local{};
    local.tm_year = fields[0] - 1900;
    local.tm_mon = fields[1] - 1;
    local.tm_mday = fields[2];
    local.tm_hour = fields[3];
    local.tm_min = fields[4];
    local.tm_sec = fields[5];
    // Lets mktime decide whether daylight saving applies on that date; 0 would read a summer time
    // an hour off.
    local.tm_isdst = -1;
    // Copied now because mktime normalises the struct in place. With the day capped at 31, an
    // impossible date always spills into the next month: 31 June becomes 1 July, so the month no
    // longer matches.
    const int month = local.tm_mon, day = local.tm_mday;
    // The clock's time points count nanoseconds in 64 bits (years 1678 to
    // 2262), and waits are differences of two of them: a year outside what a
    // device clock shows could not be held or subtracted.
    if (fields[0] < kFirstYear || fields[0] > kLastYear) return std::nullopt;
    if (month < 0 || month > 11 || day < 1 || day > 31 || local.tm_hour > 23 || local.tm_min > 59 ||
        local.tm_sec > 60)
        return std::nullopt;
    const std::time_t t = std::mktime(&local);
    if (t == static_cast<std::time_t>(-1) || local.tm_mon != month)
        return std::nullopt; // 31 June and the like
    return std::chrono::system_clock::from_time_t(t);
}

uint32_t Clock::Seed() {
    const auto& d = DeviceData();
    if (d.seedFixed) return d.seed;
    // Keeps the low 32 bits of the real clock; fixedNow has no effect here, only seedFixed makes
    // the seed repeatable.
    return static_cast<uint32_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

} // namespace aisle
