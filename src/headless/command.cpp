/*
 * Turns one line of text into a Command or an error message and runs nothing. ParseCommandLine
 * splits off the command name and hands the rest to the parser for that command, which checks the
 * argument and fills just the Command fields it needs. Ok and Fail build the answer, so it holds a
 * command or an error, and a blank or comment line yields neither. The helpers pass views into the
 * caller's line, and text is copied only when it goes into a Command or a message.
 */
#include "headless/command.h"

#include "platform/strings.h"

#include <array>
#include <charconv>
#include <cmath>
#include <utility>
#include <vector>

namespace aisle {

namespace {

// Splits off the first word; `rest` is what follows it, trimmed.
std::string_view NextWord(std::string_view& rest) {
    rest = Trim(rest);
    // Without a blank, end is npos: substr then takes all of rest as the word, and rest becomes
    // empty. "tap 10 20" gives "tap" and leaves "10 20".
    size_t end = rest.find_first_of(" \t");
    std::string_view word = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view{} : Trim(rest.substr(end));
    return word;
}

std::vector<std::string_view> Words(std::string_view rest) {
    std::vector<std::string_view> words;
    // NextWord shortens rest on each turn, which ends the loop. Empty input gives an empty list.
    while (!(rest = Trim(rest)).empty())
        words.push_back(NextWord(rest));
    return words;
}

// The number must fill the whole text and fit an int, so "12x", "1.5", "+3" and "" are refused. A
// false result may still have changed out: "12x" leaves 12 there.
bool ParseInt(std::string_view s, int& out) {
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && ptr == s.data() + s.size();
}

// The whole text must be a number here too. from_chars also reads "inf" and "nan", and a nan would
// pass the callers' range checks because every < or > comparison with it is false, hence isfinite.
bool ParseFloat(std::string_view s, float& out) {
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && ptr == s.data() + s.size() && std::isfinite(out);
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        // Folds only A to Z, whatever the locale; other bytes must match exactly.
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

ParsedLine Fail(std::string message) {
    return {std::nullopt, std::move(message)};
}
ParsedLine Ok(Command c) {
    return {std::move(c), {}};
}

std::string Quoted(std::string_view s) {
    return "'" + std::string(s) + "'";
}

// Cuts the fraction off so that a limit prints as 86400 rather than 86400.000000. The value must
// fit a long long.
std::string Whole(float value) {
    return std::to_string(static_cast<long long>(value));
}

// Commands that take nothing after their name.
ParsedLine NoArguments(CommandKind kind, std::string_view name, std::string_view rest) {
    // NextWord has already trimmed rest, so blanks after the name don't count as an argument.
    if (!rest.empty()) return Fail(Quoted(name) + " takes no arguments, got " + Quoted(rest));
    Command c;
    c.kind = kind;
    return Ok(c);
}

// Commands whose argument is the rest of the line.
ParsedLine TextArgument(CommandKind kind, std::string_view name, std::string_view rest, const char* what) {
    if (rest.empty()) return Fail(Quoted(name) + " needs " + what);
    Command c;
    c.kind = kind;
    c.text = std::string(rest);
    return Ok(c);
}

ParsedLine Point(CommandKind kind, std::string_view name, std::string_view rest) {
    const auto words = Words(rest);
    Command c;
    c.kind = kind;
    // The count is tested first, so words[0] and words[1] are read only when both exist.
    if (words.size() != 2 || !ParseFloat(words[0], c.point.x) || !ParseFloat(words[1], c.point.y))
        return Fail(Quoted(name) + " needs X and Y in screen pixels, got " + Quoted(rest));
    // The limit itself passes and abs covers both signs: -100000 is accepted, -100001 is refused.
    if (std::abs(c.point.x) > kMaxCommandPixels || std::abs(c.point.y) > kMaxCommandPixels)
        return Fail(Quoted(name) + " needs X and Y within " + Whole(kMaxCommandPixels) + " pixels, got " +
                    Quoted(rest));
    return Ok(c);
}

ParsedLine Frames(std::string_view rest) {
    Command c;
    c.kind = CommandKind::Frames;
    // A number too large for an int fails in ParseInt and gets this message, not the one about the
    // limit below.
    if (!ParseInt(rest, c.frames) || c.frames < 0)
        return Fail("'frames' needs a whole number of frames, got " + Quoted(rest));
    // Exactly 86400 * 60 = 5184000 frames is still accepted.
    if (c.frames > kMaxCommandFrames)
        return Fail("'frames' needs at most " + std::to_string(kMaxCommandFrames) + " frames, got " +
                    Quoted(rest));
    return Ok(c);
}

ParsedLine Seconds(std::string_view rest) {
    Command c;
    c.kind = CommandKind::Seconds;
    // Exponents are read as well: "1e3" is 1000 s and passes, while "1e5" is above 86400 and is
    // refused below.
    if (!ParseFloat(rest, c.seconds) || c.seconds < 0.0f)
        return Fail("'seconds' needs a number of seconds, got " + Quoted(rest));
    if (c.seconds > kMaxCommandSeconds)
        return Fail("'seconds' needs at most " + Whole(kMaxCommandSeconds) + " seconds, got " + Quoted(rest));
    return Ok(c);
}

ParsedLine Swipe(std::string_view rest) {
    constexpr std::array<std::pair<std::string_view, SwipeDirection>, 4> kDirections{{
        {"left", SwipeDirection::Left},
        {"right", SwipeDirection::Right},
        {"forward", SwipeDirection::Forward},
        {"backward", SwipeDirection::Backward},
    }};
    // Compares the whole rest, so "left" and "LEFT" match but "left 2" does not.
    for (const auto& [name, direction] : kDirections)
        if (EqualsIgnoringCase(rest, name)) {
            Command c;
            c.kind = CommandKind::Swipe;
            c.direction = direction;
            return Ok(c);
        }
    return Fail("'swipe' needs left, right, forward or backward, got " + Quoted(rest));
}

ParsedLine Key(std::string_view rest) {
    if (rest.empty()) return Fail("'key' needs a key name");
    const auto key = KeyFromName(rest);
    if (!key) return Fail("unknown key " + Quoted(rest));
    Command c;
    c.kind = CommandKind::Key;
    c.key = *key;
    return Ok(c);
}

// wait NAME [S] and wait scene SCENE [S]: a last word that reads as a number
// is the time limit, so names with spaces still work.
ParsedLine Wait(std::string_view rest) {
    Command c;
    c.kind = CommandKind::Wait;
    c.seconds = kDefaultWaitSeconds;
    std::string_view subject = rest;
    // NextWord cuts down its argument, so it works on a copy and rest stays whole for the
    // messages. "scene Shop 5" becomes a scene wait with "Shop 5" as its subject. A bare "scene"
    // leaves after empty and is taken as an ordinary name.
    if (std::string_view after = rest; NextWord(after) == "scene" && !after.empty()) {
        c.kind = CommandKind::WaitScene;
        subject = after;
    }
    // A number is a limit only when something stands before it, so "5" alone is a name with the
    // default limit. "Door 2 10" waits 10 s for "Door 2", but "Door 2" waits 2 s for "Door"; a
    // name ending in a number needs its limit written out.
    if (const size_t space = subject.find_last_of(" \t"); space != std::string_view::npos) {
        float limit = 0.0f;
        if (ParseFloat(subject.substr(space + 1), limit)) {
            if (limit < 0.0f) return Fail("'wait' needs a time limit of 0 s or more, got " + Quoted(rest));
            if (limit > kMaxCommandSeconds)
                return Fail("'wait' needs a time limit of at most " + Whole(kMaxCommandSeconds) + " s, got " +
                            Quoted(rest));
            c.seconds = limit;
            subject = Trim(subject.substr(0, space));
        }
    }
    // Catches a bare "wait", which has neither a first word nor a blank to split at.
    if (subject.empty()) return Fail("'wait' needs an object name, a component type or 'scene NAME'");
    c.text = std::string(subject);
    return Ok(c);
}

// clock: the local time; clock advance S: the device clock moves S seconds on.
ParsedLine Clock(std::string_view rest) {
    Command c;
    c.kind = CommandKind::Clock;
    if (rest.empty()) return Ok(c);
    if (NextWord(rest) != "advance") return Fail("'clock' takes nothing or 'advance SECONDS'");
    float seconds = 0.0f;
    if (!ParseFloat(rest, seconds) || seconds < 0.0f)
        return Fail("'clock advance' needs a number of seconds of 0 or more, got " + Quoted(rest));
    c.seconds = seconds;
    // This text tells the two forms apart; seconds can't, since "advance 0" and a plain "clock"
    // both leave it at 0.
    c.text = "advance";
    return Ok(c);
}

} // namespace

// Ignores case, so "escape" works. Names outside the table, the empty one included, give nullopt,
// which Key reports as an error.
std::optional<KeyCode> KeyFromName(std::string_view name) {
    constexpr std::array<std::pair<std::string_view, KeyCode>, 7> kKeys{{
        {"Q", KeyCode::Q},
        {"U", KeyCode::U},
        {"A", KeyCode::A},
        {"Escape", KeyCode::Escape},
        {"Back", KeyCode::Escape}, // the phone's back button arrives as Escape
        {"Space", KeyCode::Space},
        {"Return", KeyCode::Return},
    }};
    for (const auto& [keyName, key] : kKeys)
        if (EqualsIgnoringCase(name, keyName)) return key;
    return std::nullopt;
}

ParsedLine ParseCommandLine(std::string_view line) {
    std::string_view rest = Trim(line);
    // The empty test must come first, because front() on an empty view is undefined.
    if (rest.empty() || rest.front() == '#') return {};
    // Leaves rest trimmed, which the parsers below rely on. Command names are matched with their
    // case, so "Tap" is unknown, unlike key names and swipe directions.
    const std::string_view name = NextWord(rest);

    if (name == "frames") return Frames(rest);
    if (name == "seconds") return Seconds(rest);
    if (name == "down") return Point(CommandKind::Down, name, rest);
    if (name == "move") return Point(CommandKind::Move, name, rest);
    if (name == "up") return Point(CommandKind::Up, name, rest);
    if (name == "tap") return Point(CommandKind::Tap, name, rest);
    if (name == "swipe") return Swipe(rest);
    if (name == "key") return Key(rest);
    if (name == "press")
        return TextArgument(CommandKind::Press, name, rest, "an object path or a label's text");
    if (name == "find")
        return TextArgument(CommandKind::Find, name, rest, "an object name or a component type");
    if (name == "wait") return Wait(rest);
    if (name == "pause") return NoArguments(CommandKind::Pause, name, rest);
    if (name == "resume") return NoArguments(CommandKind::Resume, name, rest);
    if (name == "quit") return NoArguments(CommandKind::Quit, name, rest);
    if (name == "dump") return NoArguments(CommandKind::Dump, name, rest);
    if (name == "inspect")
        return TextArgument(CommandKind::Inspect, name, rest, "an object path or a component type");
    if (name == "load") return TextArgument(CommandKind::Load, name, rest, "a scene name");
    if (name == "screenshot") return TextArgument(CommandKind::Screenshot, name, rest, "a file name");
    if (name == "service") return TextArgument(CommandKind::Service, name, rest, "a service command");
    if (name == "clock") return Clock(rest);
    // Doesn't go through TextArgument, which refuses an empty text: a bare "echo" is valid and
    // carries an empty string.
    if (name == "echo") {
        Command c;
        c.kind = CommandKind::Echo;
        c.text = std::string(rest);
        return Ok(c);
    }
    return Fail("unknown command " + Quoted(name));
}

} // namespace aisle
