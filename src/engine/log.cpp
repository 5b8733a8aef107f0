/*
 * Routes lines of three levels through one writer, which stores the text in a shared history and
 * passes line and level to a sink if one is set.
 */
#include "platform/log.h"

#include <algorithm>

namespace aisle {
namespace {
struct LogState {
    std::vector<std::string> history;
    Debug::Sink sink;
};
LogState& State() {
    static LogState s;
    return s;
}
void Write(LogLevel level, std::string_view line) {
    auto& s = State();
    // A long-running game must not grow without bound; tests read recent lines.
    constexpr size_t kMaxHistory = 4096;
    // At 4096 lines the oldest 2048 go at once, so the costly shift happens once in 2048 writes
    // rather than on each.
    if (s.history.size() >= kMaxHistory)
        s.history.erase(s.history.begin(), s.history.begin() + kMaxHistory / 2);
    s.history.emplace_back(line);
    if (s.sink) s.sink(level, line);
}
} // namespace

void Debug::Log(std::string_view line) {
    Write(LogLevel::Info, line);
}
void Debug::LogWarning(std::string_view line) {
    Write(LogLevel::Warning, line);
}
void Debug::LogError(std::string_view line) {
    Write(LogLevel::Error, line);
}
void Debug::SetSink(Sink sink) {
    State().sink = std::move(sink);
}
const std::vector<std::string>& Debug::History() {
    return State().history;
}
void Debug::ClearHistory() {
    State().history.clear();
}
// Matches a whole line exactly, not a part of one.
bool Debug::Contains(std::string_view line) {
    const auto& h = State().history;
    return std::find(h.begin(), h.end(), line) != h.end();
}

} // namespace aisle
