#pragma once
// Drives the game the way a player would: frames, taps, swipes, keys and
// button presses, plus questions about the scene. Tests call it directly
//
//   driver.Frames(10);
//   driver.Tap(540, 960);
//   driver.Swipe(SwipeDirection::Left);
//   driver.Press("Send");                  // a button by its label, or an object by its path
//
// and scripts reach the same calls one line at a time (see Run).
#include "headless/backend.h"
#include "headless/command.h"
#include "headless/inspector.h"
#include "platform/reflect.h"

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace aisle {

// What a command says back: its answer, or why it failed.
struct Reply {
    bool ok = true;
    std::string text; // "ok", a line of JSON or echoed text; for a failure, the reason
    static Reply Ok(std::string text = "ok") { return {true, std::move(text)}; }
    static Reply Error(std::string reason) { return {false, std::move(reason)}; }
    explicit operator bool() const { return ok; }
};

class Driver {
  public:
    // A swipe travels this share of the screen's width (left, right) or
    // height (forward, backward), well past the shopper's 5 % threshold.
    static constexpr float kSwipeShare = 0.15f;
    static constexpr int kSwipeMoves = 5;

    explicit Driver(HeadlessBackend& backend) : backend_(backend) {}

    // ---- a player's session; each input runs one frame so the game sees it ----
    void Frames(int count);
    void Seconds(float seconds);
    void Down(float x, float y);
    void Move(float x, float y);
    Reply Up(float x, float y);
    void Tap(float x, float y);
    // Presses at the screen centre, moves over kSwipeMoves frames, releases.
    void Swipe(SwipeDirection direction);
    void Key(KeyCode key);
    // Taps the centre of an interface element found by path or by the text of
    // its label; the tap meets the same hit test a finger does, so a covered
    // or hidden button does not react.
    Reply Press(std::string_view pathOrLabel);
    // Taps the centre of that interface element, the same way.
    Reply Press(const GameObject& element);

    // ---- questions ----
    std::vector<std::string> Find(std::string_view name) const;
    Reply Wait(std::string_view name, float seconds = kDefaultWaitSeconds);
    Reply WaitScene(std::string_view scene, float seconds = kDefaultWaitSeconds);
    OrderedJson Dump() const;
    OrderedJson Inspect(std::string_view pathOrType) const; // null when nothing matches

    // ---- the application ----
    void Pause();
    void Resume();
    void Quit();
    Reply Load(std::string_view scene);
    Reply Screenshot(std::string_view file);
    // The device's local clock: held from now on and moved `seconds` forward.
    void AdvanceClock(double seconds);

    // ---- scripts ----
    // Runs one line: its answer, "error: line N: ..." for a failure, or
    // nothing for a blank line, a comment or any line after the game quit.
    // Lines are numbered across every call, as one script.
    std::optional<std::string> RunLine(std::string_view line);
    // Runs each line of `lines`; the answers joined by newlines.
    std::string Run(std::string_view lines);
    // Answers each line of `in` on `out` before reading the next, so another
    // program can drive the game through a pipe. Stops at the end of the
    // stream or when the game quits. Returns 0 when every line succeeded, else 1.
    int RunScript(std::istream& in, std::ostream& out);

    Reply Execute(const Command& command);
    int errorCount() const { return errors_; }
    bool finished() const { return backend_.quitting(); }
    HeadlessBackend& backend() { return backend_; }

  private:
    Reply RunUntil(const auto& done, float seconds, const std::string& failure);

    HeadlessBackend& backend_;
    int lineNumber_ = 0;
    int errors_ = 0;
};

// A JSON value as one line, whatever bytes its strings hold.
std::string OneLine(const Json& value);
std::string OneLine(const OrderedJson& value);

} // namespace aisle
