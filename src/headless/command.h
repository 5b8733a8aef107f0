#pragma once
// One line of a driver script, parsed but not yet run.
#include "platform/input.h"

#include <optional>
#include <string>
#include <string_view>

namespace aisle {

enum class SwipeDirection { Left, Right, Forward, Backward };

enum class CommandKind {
    Frames,
    Seconds,
    Down,
    Move,
    Up,
    Tap,
    Swipe,
    Key,
    Press,
    Find,
    Wait,
    WaitScene,
    Pause,
    Resume,
    Quit,
    Dump,
    Inspect,
    Load,
    Echo,
    Screenshot,
    Service,
    Clock,
};

struct Command {
    CommandKind kind = CommandKind::Dump;
    int frames = 0;             // frames
    float seconds = 0.0f;       // seconds; the time limit of wait; how far clock advance moves
    glm::vec2 point{0.0f};      // down, move, up, tap
    SwipeDirection direction{}; // swipe
    KeyCode key = KeyCode::None;
    std::string text; // the path, name, scene, file or text the command is about
};

struct ParsedLine {
    std::optional<Command> command; // absent for blank lines, comments and errors
    std::string error;              // why a malformed line was refused
};

// Blank lines and lines whose first visible character is '#' are skipped.
// Names, paths and texts run to the end of the line, so they may hold spaces.
ParsedLine ParseCommandLine(std::string_view line);

// The time limit `wait` uses when the line gives none.
inline constexpr float kDefaultWaitSeconds = 30.0f;
// The longest span of game time one line may ask for (`seconds`, `frames`,
// the limit of `wait`): a day. A longer one is refused with an error line
// rather than cut short.
inline constexpr float kMaxCommandSeconds = 86400.0f;
inline constexpr int kMaxCommandFrames = 86400 * 60;
// Screen points lie within this many pixels of the origin, whatever the
// screen: far enough outside any screen for a test of an off-screen touch.
inline constexpr float kMaxCommandPixels = 100000.0f;

std::optional<KeyCode> KeyFromName(std::string_view name);

} // namespace aisle
