#pragma once
// The engine log. Every line the game writes goes through here: the headless
// driver prints them to standard error, tests read them back.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace aisle {

enum class LogLevel { Info, Warning, Error };

class Debug {
  public:
    static void Log(std::string_view line);
    static void LogWarning(std::string_view line);
    static void LogError(std::string_view line);

    // Where lines go besides the in-memory history; set by the backend.
    using Sink = std::function<void(LogLevel, std::string_view)>;
    static void SetSink(Sink sink);

    // The lines written since the last ClearHistory, for tests and the driver.
    static const std::vector<std::string>& History();
    static void ClearHistory();
    static bool Contains(std::string_view line);
};

} // namespace aisle
