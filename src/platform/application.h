#pragma once
// The application and the device around it.
#include <chrono>
#include <cstdint>
#include <string>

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

// The device's local date and time; tests set it.
class Clock {
  public:
    using TimePoint = std::chrono::system_clock::time_point;
    static TimePoint Now();
    // The seed the store reseeds the random generator with; fixed by --seed.
    static uint32_t Seed();
};

} // namespace aisle
