/*
 * Feeds single lines of text to ParseCommandLine and compares what comes back, with no scene,
 * backend or driver involved. A line yields a command, an error message, or neither when there is
 * nothing to run. The tests take these outcomes in turn, mostly as tables of a line and its
 * expected result that a loop walks through. The driver's script tests build on the same outcomes,
 * so a changed message or a changed rule for skipping lines shows up there as well.
 */
#include "headless/command.h"

#include <gtest/gtest.h>

namespace aisle {
namespace {

TEST(CommandTest, WellFormedLinesParse) {
    // Rows are filled by position and may stop early. The members left out keep their defaults and
    // are still compared, so a parser that leaves a stray value in an unrelated field fails.
    struct Case {
        const char* line;
        CommandKind kind;
        int frames = 0;
        float seconds = 0.0f;
        glm::vec2 point{0.0f};
        std::string text{};
    };
    // A last word that is a number becomes the time limit of "wait", and the words before it stay
    // the name: "wait Main Camera 4" gives "Main Camera" and 4 s, while "wait Thief" falls back to
    // kDefaultWaitSeconds. Text arguments lose their outer spaces but keep the inner ones, as the
    // "echo" row shows.
    const Case cases[] = {
        {"frames 10", CommandKind::Frames, 10},
        {"  frames 0  ", CommandKind::Frames, 0},
        {"seconds 1.5", CommandKind::Seconds, 0, 1.5f},
        {"down 540 960", CommandKind::Down, 0, 0, {540, 960}},
        {"move 10.5 -3", CommandKind::Move, 0, 0, {10.5f, -3}},
        {"up 1 2", CommandKind::Up, 0, 0, {1, 2}},
        {"tap\t100   200", CommandKind::Tap, 0, 0, {100, 200}},
        {"press Canvas/Tablet/SendButton", CommandKind::Press, 0, 0, {}, "Canvas/Tablet/SendButton"},
        {"press Send message", CommandKind::Press, 0, 0, {}, "Send message"},
        {"find Main Camera", CommandKind::Find, 0, 0, {}, "Main Camera"},
        {"wait Thief", CommandKind::Wait, 0, kDefaultWaitSeconds, {}, "Thief"},
        {"wait Thief 2.5", CommandKind::Wait, 0, 2.5f, {}, "Thief"},
        {"wait Main Camera 4", CommandKind::Wait, 0, 4, {}, "Main Camera"},
        {"wait scene WorldMap", CommandKind::WaitScene, 0, kDefaultWaitSeconds, {}, "WorldMap"},
        {"wait scene Level6 12", CommandKind::WaitScene, 0, 12, {}, "Level6"},
        {"wait scene", CommandKind::Wait, 0, kDefaultWaitSeconds, {}, "scene"}, // an object named "scene"
        {"pause", CommandKind::Pause},
        {"resume", CommandKind::Resume},
        {"quit", CommandKind::Quit},
        {"dump", CommandKind::Dump},
        {"inspect Player", CommandKind::Inspect, 0, 0, {}, "Player"},
        {"load WorldMap", CommandKind::Load, 0, 0, {}, "WorldMap"},
        {"echo  hello   there ", CommandKind::Echo, 0, 0, {}, "hello   there"},
        {"echo", CommandKind::Echo, 0, 0, {}, ""},
        {"screenshot shot.png", CommandKind::Screenshot, 0, 0, {}, "shot.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const ParsedLine parsed = ParseCommandLine(c.line);
        // Fatal, since the checks below dereference the command.
        ASSERT_TRUE(parsed.command) << parsed.error;
        EXPECT_EQ(parsed.command->kind, c.kind);
        EXPECT_EQ(parsed.command->frames, c.frames);
        // Exact comparison is sound here: values such as 1.5, 2.5 and 10.5 have an exact binary
        // form.
        EXPECT_EQ(parsed.command->seconds, c.seconds);
        EXPECT_EQ(parsed.command->point, c.point);
        EXPECT_EQ(parsed.command->text, c.text);
    }
}

// Values are accepted in either case ("Forward", "u"), unlike the command word itself, where
// "Frames" is refused further down. Back and Escape give the same key code.
TEST(CommandTest, SwipesAndKeysNameTheirValue) {
    struct Case {
        const char* line;
        SwipeDirection direction;
    };
    // The rows name their type because a loop over nested bare braces gives the compiler nothing
    // to deduce the element type from.
    for (const Case& c :
         {Case{"swipe left", SwipeDirection::Left}, Case{"swipe right", SwipeDirection::Right},
          Case{"swipe Forward", SwipeDirection::Forward}, Case{"swipe backward", SwipeDirection::Backward}}) {
        const ParsedLine parsed = ParseCommandLine(c.line);
        ASSERT_TRUE(parsed.command) << c.line;
        EXPECT_EQ(parsed.command->direction, c.direction) << c.line;
    }
    struct KeyCase {
        const char* line;
        KeyCode key;
    };
    for (const KeyCase& c :
         {KeyCase{"key Q", KeyCode::Q}, KeyCase{"key u", KeyCode::U}, KeyCase{"key A", KeyCode::A},
          KeyCase{"key Escape", KeyCode::Escape}, KeyCase{"key Back", KeyCode::Escape}}) {
        const ParsedLine parsed = ParseCommandLine(c.line);
        ASSERT_TRUE(parsed.command) << c.line;
        EXPECT_EQ(parsed.command->key, c.key) << c.line;
    }
}

// A lone carriage return is what a blank line with Windows line endings leaves once it is split at
// the newline, so it has to count as blank.
TEST(CommandTest, BlankLinesAndCommentsAreSkippedWithoutError) {
    for (const char* line : {"", "   ", "\t", "# a comment", "   # indented comment", "\r"}) {
        const ParsedLine parsed = ParseCommandLine(line);
        EXPECT_FALSE(parsed.command) << '"' << line << '"';
        // The missing command alone would also fit a malformed line; the empty error is what tells
        // a skipped line from a refused one.
        EXPECT_EQ(parsed.error, "") << '"' << line << '"';
    }
}

TEST(CommandTest, MalformedLinesSayWhatIsWrong) {
    struct Case {
        const char* line;
        const char* error;
    };
    // The number rows cover input that a plain conversion could let through: 99999999999 does not
    // fit a 32-bit int, and "inf" and "nan" are valid floats to the standard parsers. In "wait
    // Thief -3" the last word is taken as a bad limit, not as part of the name, and the message
    // quotes the whole argument.
    const Case cases[] = {
        {"jump", "unknown command 'jump'"},
        {"Frames 3", "unknown command 'Frames'"},
        {"frames", "'frames' needs a whole number of frames, got ''"},
        {"frames ten", "'frames' needs a whole number of frames, got 'ten'"},
        {"frames 1.5", "'frames' needs a whole number of frames, got '1.5'"},
        {"frames -2", "'frames' needs a whole number of frames, got '-2'"},
        {"frames 99999999999", "'frames' needs a whole number of frames, got '99999999999'"},
        {"seconds -1", "'seconds' needs a number of seconds, got '-1'"},
        {"seconds inf", "'seconds' needs a number of seconds, got 'inf'"},
        {"tap 100", "'tap' needs X and Y in screen pixels, got '100'"},
        {"tap 1 2 3", "'tap' needs X and Y in screen pixels, got '1 2 3'"},
        {"down x 2", "'down' needs X and Y in screen pixels, got 'x 2'"},
        {"move nan 2", "'move' needs X and Y in screen pixels, got 'nan 2'"},
        {"swipe up", "'swipe' needs left, right, forward or backward, got 'up'"},
        {"swipe", "'swipe' needs left, right, forward or backward, got ''"},
        {"key", "'key' needs a key name"},
        {"key F12", "unknown key 'F12'"},
        {"press", "'press' needs an object path or a label's text"},
        {"find", "'find' needs an object name or a component type"},
        {"wait", "'wait' needs an object name, a component type or 'scene NAME'"},
        {"wait Thief -3", "'wait' needs a time limit of 0 s or more, got 'Thief -3'"},
        {"inspect", "'inspect' needs an object path or a component type"},
        {"load", "'load' needs a scene name"},
        {"screenshot", "'screenshot' needs a file name"},
        {"dump now", "'dump' takes no arguments, got 'now'"},
        {"quit 0", "'quit' takes no arguments, got '0'"},
        {"clock back 5", "'clock' takes nothing or 'advance SECONDS'"},
        {"clock advance", "'clock advance' needs a number of seconds of 0 or more, got ''"},
        {"clock advance -60", "'clock advance' needs a number of seconds of 0 or more, got '-60'"},
    };
    for (const Case& c : cases) {
        const ParsedLine parsed = ParseCommandLine(c.line);
        EXPECT_FALSE(parsed.command) << c.line;
        // Compared whole, because the driver puts these messages word for word after its "error:
        // line N: " prefix.
        EXPECT_EQ(parsed.error, c.error) << c.line;
    }
}

} // namespace
} // namespace aisle
