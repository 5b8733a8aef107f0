/*
 * Turns a player's actions and script lines into pointer, key and frame calls on the headless
 * backend, and answers questions about the scene. A script goes from RunScript or Run to RunLine,
 * which parses one line and hands the command to Execute. Execute calls the same methods that
 * tests call directly and folds their results into one Reply. The line and error counts live in
 * the Driver across calls, and RunLine stops executing once the backend reports that the game is
 * quitting.
 */
#include "headless/driver.h"

#include "engine/platform_state.h"
#include "engine/runtime.h"
#include "headless/inspector.h"
#include "headless/scene_query.h"
#include "headless/service_commands.h"
#include "platform/application.h"
#include "platform/scene.h"
#include "platform/ui/rect_transform.h"

#include <chrono>
#include <cmath>
#include <istream>
#include <limits>
#include <nlohmann/json.hpp>
#include <ostream>

namespace aisle {

namespace {
// Whole frames for a span of game time, held within what an int counts: a
// float-to-int conversion out of range is undefined, and a wrapped count
// would run no frame at all. Scripts never get near the bound, as the parser
// refuses spans above kMaxCommandSeconds.
int FramesFor(float seconds) {
    // Rounds to the nearest frame: with frames of 1/60 s, 0.5 s gives 30, while 0.005 s is 0.3 of
    // a frame and gives 0.
    const double frames = std::round(static_cast<double>(seconds) / HeadlessBackend::kFrameSeconds);
    if (!(frames > 0.0)) return 0; // also NaN
    return frames >= static_cast<double>(std::numeric_limits<int>::max()) ? std::numeric_limits<int>::max()
                                                                          : static_cast<int>(frames);
}

std::string Quoted(std::string_view s) {
    return "'" + std::string(s) + "'";
}

std::string SecondsText(float seconds) {
    // A whole number loses its fraction, so 10.0 reads as "10 s" while 2.5 stays "2.5 s".
    std::string text = Json(seconds).dump();
    if (text.size() > 2 && text.ends_with(".0")) text.resize(text.size() - 2);
    return text + " s";
}
} // namespace

std::string OneLine(const Json& value) {
    // The replace handler swaps invalid UTF-8 for U+FFFD where the default one would throw, and an
    // indent of -1 adds no line breaks, so the value fits one line of script output.
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}
std::string OneLine(const OrderedJson& value) {
    return value.dump(-1, ' ', false, OrderedJson::error_handler_t::replace);
}

// ---- a player's session ----

void Driver::Frames(int count) {
    backend_.Frames(count);
}

void Driver::Seconds(float seconds) {
    backend_.Frames(FramesFor(seconds));
}

void Driver::Down(float x, float y) {
    backend_.PointerDown({x, y});
    backend_.Frame();
}

void Driver::Move(float x, float y) {
    backend_.PointerMove({x, y});
    backend_.Frame();
}

Reply Driver::Up(float x, float y) {
    // A refused release returns before the frame, so a failed 'up' does not advance the game.
    if (!backend_.PointerUp({x, y})) return Reply::Error("'up' without a 'down' before it");
    backend_.Frame();
    return Reply::Ok();
}

// Takes two frames, one for the press and one for the release. The reply of Up is dropped because
// Down has just run.
void Driver::Tap(float x, float y) {
    Down(x, y);
    Up(x, y);
}

void Driver::Swipe(SwipeDirection direction) {
    const glm::vec2 screen(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    const glm::vec2 centre = screen * 0.5f;
    glm::vec2 travel(0.0f);
    switch (direction) {
    case SwipeDirection::Left:
        travel.x = -kSwipeShare * screen.x;
        break;
    case SwipeDirection::Right:
        travel.x = kSwipeShare * screen.x;
        break;
    case SwipeDirection::Forward: // up the screen
        travel.y = kSwipeShare * screen.y;
        break;
    case SwipeDirection::Backward:
        travel.y = -kSwipeShare * screen.y;
        break;
    }
    // The whole gesture takes seven frames: the press, five moves and the release. On a 1080 x
    // 1920 screen a left swipe starts at x = 540, moves 32.4 pixels a frame and ends at 378.
    Down(centre.x, centre.y);
    for (int i = 1; i <= kSwipeMoves; ++i) {
        // The cast keeps the division in floats; in integers the share would be 0 until the last
        // step. At i = kSwipeMoves it is exactly 1, so the release happens where the last move
        // ended.
        const glm::vec2 p = centre + travel * (static_cast<float>(i) / kSwipeMoves);
        Move(p.x, p.y);
    }
    const glm::vec2 end = centre + travel;
    Up(end.x, end.y);
}

void Driver::Key(KeyCode key) {
    backend_.KeyDown(key);
    backend_.Frame();
}

Reply Driver::Press(std::string_view pathOrLabel) {
    // A path wins over a label with the same text. FindLabel may return an inactive label's
    // object, and the tap then still goes to that spot.
    GameObject* go = Scene::Find(pathOrLabel);
    if (!go) go = FindLabel(pathOrLabel);
    if (!go) return Reply::Error("no object or label " + Quoted(pathOrLabel));
    return Press(*go);
}

Reply Driver::Press(const GameObject& element) {
    const auto* rect = element.GetComponent<RectTransform>();
    if (!rect) return Reply::Error(Quoted(element.Path()) + " has no RectTransform");
    // Whatever lies on top at that point takes the tap, as it would a finger's.
    const glm::vec2 centre = rect->ScreenRect().center();
    Tap(centre.x, centre.y);
    // Ok means the tap was sent, not that anything reacted to it.
    return Reply::Ok();
}

// ---- questions ----

std::vector<std::string> Driver::Find(std::string_view name) const {
    std::vector<std::string> paths;
    for (GameObject* go : FindActive(name))
        paths.push_back(go->Path());
    return paths;
}

// Runs frames until `done` holds. The condition is tested before the first frame, so one that
// already holds costs no game time, and it is tested ahead of the quit and limit checks, so
// success in the last allowed frame still counts. A limit of 120 frames means up to 121 tests.
Reply Driver::RunUntil(const auto& done, float seconds, const std::string& failure) {
    const int limit = FramesFor(seconds);
    for (int frame = 0;; ++frame) {
        if (done()) return Reply::Ok();
        if (backend_.quitting()) return Reply::Error(failure + ": the game quit");
        if (frame >= limit) return Reply::Error(failure + " within " + SecondsText(seconds));
        backend_.Frame();
    }
}

Reply Driver::Wait(std::string_view name, float seconds) {
    // The scene is searched again before every frame, so an object that is created or activated
    // during the wait is found.
    return RunUntil([&] { return !FindActive(name).empty(); }, seconds, Quoted(name) + " did not appear");
}

Reply Driver::WaitScene(std::string_view scene, float seconds) {
    return RunUntil([&] { return Scene::ActiveName() == scene; }, seconds,
                    "scene " + Quoted(scene) + " was not reached");
}

OrderedJson Driver::Dump() const {
    return DumpState();
}

OrderedJson Driver::Inspect(std::string_view pathOrType) const {
    GameObject* go = FindByPathOrType(pathOrType);
    // A default-constructed value is JSON null, which Execute turns into an error reply.
    return go ? InspectObject(*go) : OrderedJson();
}

// ---- the application ----

void Driver::Pause() {
    Runtime::Get().NotifyPause(true);
}
void Driver::Resume() {
    Runtime::Get().NotifyPause(false);
}
void Driver::Quit() {
    backend_.Quit();
}

Reply Driver::Load(std::string_view scene) {
    // The runtime logs why a load failed; the reply only names the scene.
    if (!Runtime::Get().LoadNow(scene)) return Reply::Error("cannot load scene " + Quoted(scene));
    return Reply::Ok();
}

Reply Driver::Screenshot(std::string_view file) {
    FramePresenter* window = backend_.presenter();
    if (!window)
        return Reply::Error("cannot take screenshot " + Quoted(file) +
                            ": the headless backend has no window");
    std::string error;
    if (!window->Screenshot(std::string(file), error))
        return Reply::Error("cannot take screenshot " + Quoted(file) + ": " + error);
    return Reply::Ok();
}

void Driver::AdvanceClock(double seconds) {
    // A reference to the device's own optional, so the assignment below changes what the device
    // holds. The first call starts from the current time and later ones from the held time: two
    // advances of 3600 s add up to exactly two hours, however long the script took between them.
    auto& now = DeviceData().fixedNow;
    const Clock::TimePoint from = now ? *now : Clock::Now();
    now =
        from + std::chrono::duration_cast<Clock::TimePoint::duration>(std::chrono::duration<double>(seconds));
}

// ---- scripts ----

Reply Driver::Execute(const Command& c) {
    // Commands that cannot fail break out to the plain "ok" at the end; those with an answer or a
    // possible failure return their own reply.
    switch (c.kind) {
    case CommandKind::Frames:
        Frames(c.frames);
        break;
    case CommandKind::Seconds:
        Seconds(c.seconds);
        break;
    case CommandKind::Down:
        Down(c.point.x, c.point.y);
        break;
    case CommandKind::Move:
        Move(c.point.x, c.point.y);
        break;
    case CommandKind::Up:
        return Up(c.point.x, c.point.y);
    case CommandKind::Tap:
        Tap(c.point.x, c.point.y);
        break;
    case CommandKind::Swipe:
        Swipe(c.direction);
        break;
    case CommandKind::Key:
        Key(c.key);
        break;
    case CommandKind::Press:
        return Press(c.text);
    case CommandKind::Find: {
        // No match is still a success, answered with an empty array.
        Json paths = Json::array();
        for (const std::string& p : Find(c.text))
            paths.push_back(p);
        return Reply::Ok(OneLine(paths));
    }
    case CommandKind::Wait:
        return Wait(c.text, c.seconds);
    case CommandKind::WaitScene:
        return WaitScene(c.text, c.seconds);
    case CommandKind::Pause:
        Pause();
        break;
    case CommandKind::Resume:
        Resume();
        break;
    case CommandKind::Quit:
        Quit();
        break;
    case CommandKind::Dump:
        return Reply::Ok(OneLine(Dump()));
    case CommandKind::Inspect: {
        const OrderedJson object = Inspect(c.text);
        if (object.is_null()) return Reply::Error("no object or component type " + Quoted(c.text));
        return Reply::Ok(OneLine(object));
    }
    case CommandKind::Load:
        return Load(c.text);
    case CommandKind::Echo:
        return Reply::Ok(c.text);
    case CommandKind::Screenshot:
        return Screenshot(c.text);
    case CommandKind::Service:
        return RunServiceCommand(c.text);
    case CommandKind::Clock:
        // Any other text only reads the clock. The answer is taken after the advance, so it shows
        // the new time.
        if (c.text == "advance") AdvanceClock(c.seconds);
        return Reply::Ok(Clock::ToLocalText(Clock::Now()));
    }
    return Reply::Ok();
}

std::optional<std::string> Driver::RunLine(std::string_view line) {
    // Counted before anything else, so blank lines, comments and lines after a quit keep the
    // numbers in step with the script.
    ++lineNumber_;
    if (finished()) return std::nullopt;
    // The parser gives a command, an error, or neither for a line with nothing to run.
    const ParsedLine parsed = ParseCommandLine(line);
    Reply reply;
    if (parsed.command)
        reply = Execute(*parsed.command);
    else if (!parsed.error.empty())
        reply = Reply::Error(parsed.error);
    else
        return std::nullopt;
    if (reply) return reply.text;
    ++errors_;
    return "error: line " + std::to_string(lineNumber_) + ": " + reply.text;
}

std::string Driver::Run(std::string_view lines) {
    std::string answers;
    while (!lines.empty()) {
        const size_t end = lines.find('\n');
        const std::optional<std::string> answer = RunLine(lines.substr(0, end));
        // The text "a\n\nb\n" runs as three lines: a, an empty one and b. The final newline leaves
        // nothing to read, so it adds no fourth line.
        lines = end == std::string_view::npos ? std::string_view{} : lines.substr(end + 1);
        if (!answer) continue;
        if (!answers.empty()) answers += '\n';
        answers += *answer;
    }
    return answers;
}

int Driver::RunScript(std::istream& in, std::ostream& out) {
    // Errors from earlier calls on the same driver do not affect this script's result.
    const int errorsBefore = errors_;
    std::string line;
    // The quit check comes first, so after a quit the loop ends without blocking on a pipe for
    // another line.
    while (!finished() && std::getline(in, line)) {
        if (const std::optional<std::string> answer = RunLine(line)) out << *answer << std::endl; // flushed
    }
    return errors_ == errorsBefore ? 0 : 1;
}

} // namespace aisle
