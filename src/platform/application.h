#pragma once
// The application and the device around it.
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace aisle {

enum class NetworkReachability { NotReachable, ReachableViaCarrier, ReachableViaLocalArea };

class Application {
  public:
    static const std::string& persistentDataPath();
    static void Quit();
    static bool isQuitting();
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);
    static NetworkReachability internetReachability();
};

class Screen {
  public:
    static int width();
    static int height();
    static constexpr int kNeverSleep = -1;
    static int sleepTimeout();
    static void SetSleepTimeout(int value);
};

class AudioListener {
  public:
    static bool pause();
    static void SetPause(bool value);
};

// The device's local date and time; tests set it. `--clock` fixes it at a
// start time and the driver's `clock advance` moves it, so countdowns over
// days can be played through in seconds.
class Clock {
  public:
    using TimePoint = std::chrono::system_clock::time_point;
    static TimePoint Now();
    // The device's local time as ticks of 100 ns since 0001-01-01, the form
    // some draws are seeded from.
    static int64_t LocalTicks(TimePoint when);
    // The local date and time as text, "2026-12-24 18:05:09", and back; the
    // text does not depend on the device's language, so a file written on
    // one device reads on any other. None for text that is no such time.
    static std::string ToLocalText(TimePoint when);
    static std::optional<TimePoint> FromLocalText(std::string_view text);
    // The seed the store reseeds the random generator with; fixed by --seed.
    static uint32_t Seed();
};

} // namespace aisle
