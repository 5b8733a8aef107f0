/*
 * Parses the command line in one pass from left to right, then checks the options that depend on
 * one another. ParseOptions splits each argument into a name and a possible inline value, and two
 * local helpers, one for flags and one for options with a value, read the rest. Number, screen and
 * duration parsers refuse malformed text, and the first failure ends the pass with a message.
 * DefaultDataDir is separate: it works only from the environment values handed to it.
 */
#include "app/options.h"

#include "platform/application.h"

#include <charconv>
#include <string>

namespace aisle {

namespace {

// Screens above this are surely a typing mistake.
constexpr int kMaxScreenSide = 16384;

// The whole text must be one number: from_chars takes no leading space or '+', and the end check
// refuses what follows the digits. "12x" returns false yet has already put 12 into `out`, so a
// caller must not use `out` after a failure. A value too large for T fails as well.
template <class T> bool ParseNumber(std::string_view s, T& out) {
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return !s.empty() && ec == std::errc() && ptr == s.data() + s.size();
}

// Splits at the first 'x': "1080x1920" gives 1080 and 1920, while "1080x19x20" fails because
// "19x20" is not a number. The sides are stored before their range is checked, so "0x5" changes
// both and then returns false.
bool ParseScreen(std::string_view s, int& width, int& height) {
    const size_t x = s.find('x');
    if (x == std::string_view::npos) return false;
    return ParseNumber(s.substr(0, x), width) && ParseNumber(s.substr(x + 1), height) && width > 0 &&
           height > 0 && width <= kMaxScreenSide && height <= kMaxScreenSide;
}

// More store runs than this are surely a typing mistake.
constexpr int kMaxAutoplayRuns = 100000;

// Service durations above this (11 days) are surely a typing mistake.
constexpr float kMaxSeconds = 1e6f;

// A duration in seconds, 0 or more.
bool ParseSeconds(std::string_view name, std::string_view v, float& out, std::string& error) {
    float seconds = 0.0f;
    // from_chars also reads "nan" and "inf" as floats. Every comparison with NaN is false, so the
    // negated test refuses it where `seconds < 0` would let it through; infinity fails the upper
    // limit.
    if (!ParseNumber(v, seconds) || !(seconds >= 0.0f) || seconds > kMaxSeconds) {
        error = std::string(name) + " needs a number of seconds of 0 or more, got '" + std::string(v) + "'";
        return false;
    }
    out = seconds;
    return true;
}

} // namespace

std::string Usage() {
    return "usage: aisle [--headless] [--show-fps] [--script FILE|-] [--autoplay N] [--data-dir DIR] "
           "[--screen WxH]\n"
           "             [--seed N] [--clock YYYY-MM-DDTHH:MM:SS] [--cohort NAME] [--app-id ID]\n"
           "             [--no-video] [--no-banner] [--no-iap]\n"
           "             [--startup-delay S] [--video-seconds S] [--interstitial-seconds S]\n"
           "  --headless       run without a window (frames of 1/60 s, input from the script)\n"
           "  --show-fps       start with the frame-time readout on (F toggles it in the window)\n"
           "  --script FILE    run driver commands from FILE, or from standard input with '-'\n"
           "  --autoplay N     the bot plays N store runs and reports each (in the window, visibly)\n"
           "  --gallery DIR    with --autoplay in the window: pictures of the receipt, the wheel and the\n"
           "                   result, the first time each shows, as DIR/receipt.png, wheel.png, result.png\n"
           "  --data-dir DIR   the folder for save files (default $XDG_DATA_HOME/aisle)\n"
           "  --screen WxH     the screen size in pixels (default 1080x1920, a window 540x960)\n"
           "  --seed N         fix the clock seed the store draws its random numbers from\n"
           "  --clock TIME     start the device's local clock at TIME and hold it there\n"
           "                   (the driver's 'clock advance SECONDS' moves it)\n"
           "the offline monetisation service:\n"
           "  --app-id ID      the application's store identifier; each pack sold is ID followed by\n"
           "                   its suffix, ID.moneypack1 say (default town.aisle.game)\n"
           "  --cohort NAME    the player's A/B cohort (default none)\n"
           "  --no-video       no rewarded video is ever available\n"
           "  --no-banner      no banner is available\n"
           "  --no-iap         in-app purchases are disabled\n"
           "  --startup-delay S         seconds of game time until the service has started (default 1)\n"
           "  --video-seconds S         length of a rewarded video (default 5)\n"
           "  --interstitial-seconds S  length of an interstitial (default 3)\n";
}

// Fills `out` as it goes and doesn't reset it first: options not named keep their values, a
// repeated one takes its last value, and after a failure `out` holds whatever came before the bad
// argument. --help doesn't end the pass, so a mistake after it is still an error.
bool ParseOptions(std::span<const std::string_view> args, Options& out, std::string& error) {
    for (size_t i = 0; i < args.size(); ++i) {
        std::string_view name = args[i];
        std::optional<std::string_view> inlineValue;
        // "--seed=7" becomes the name "--seed" and the value "7". Only the first '=' splits, so
        // "--data-dir=a=b" keeps "a=b" as its value. Names without two dashes stay whole, which
        // makes "-h=1" an unknown option.
        if (const size_t eq = name.find('='); name.starts_with("--") && eq != std::string_view::npos) {
            inlineValue = name.substr(eq + 1);
            name = name.substr(0, eq);
        }
        // An inline value is refused even if it looks like a yes or no: "--headless=false" is an
        // error and doesn't switch anything off.
        const auto flag = [&](bool& target) {
            if (inlineValue) {
                error = std::string(name) + " takes no value";
                return false;
            }
            target = true;
            return true;
        };
        // The value may be empty, as in "--script=", so options that can't use an empty text check
        // for it themselves.
        const auto value = [&](std::string_view& into) {
            if (inlineValue) {
                into = *inlineValue;
            } else if (i + 1 < args.size()) {
                // Moves the outer loop's index, so the value isn't read again as an option. The
                // next argument is taken whatever it looks like: "--script --headless" names a
                // script "--headless".
                into = args[++i];
            } else {
                error = std::string(name) + " needs a value";
                return false;
            }
            return true;
        };

        std::string_view v;
        if (name == "--headless") {
            if (!flag(out.headless)) return false;
        } else if (name == "--show-fps") {
            if (!flag(out.showFrameTime)) return false;
        } else if (name == "--help" || name == "-h") {
            if (!flag(out.help)) return false;
        } else if (name == "--script") {
            if (!value(v)) return false;
            if (v.empty()) {
                error = "--script needs a file name or '-'";
                return false;
            }
            out.script = std::string(v);
        } else if (name == "--autoplay") {
            if (!value(v)) return false;
            const bool inRange = ParseNumber(v, out.autoplayRuns) && out.autoplayRuns >= 1 &&
                                 out.autoplayRuns <= kMaxAutoplayRuns;
            if (!inRange) {
                error = "--autoplay needs a number of runs from 1 to " + std::to_string(kMaxAutoplayRuns) +
                        ", got '" + std::string(v) + "'";
                return false;
            }
        } else if (name == "--gallery") {
            if (!value(v)) return false;
            if (v.empty()) {
                error = "--gallery needs a folder";
                return false;
            }
            out.galleryDir = std::string(v);
        } else if (name == "--data-dir") {
            if (!value(v)) return false;
            if (v.empty()) {
                error = "--data-dir needs a folder";
                return false;
            }
            out.dataDir = std::string(v);
        } else if (name == "--screen") {
            if (!value(v)) return false;
            if (!ParseScreen(v, out.screenWidth, out.screenHeight)) {
                error =
                    "--screen needs WIDTHxHEIGHT in pixels, such as 1080x1920, got '" + std::string(v) + "'";
                return false;
            }
            // The default size is a valid one too, so only this flag tells "--screen 1080x1920"
            // from no --screen at all.
            out.screenGiven = true;
        } else if (name == "--seed") {
            if (!value(v)) return false;
            // Being unsigned and 32 bits wide, it makes the parser refuse "-1" and 4294967296. The
            // optional is set only after success, so a seed of 0 stays distinct from no seed.
            uint32_t seed = 0;
            if (!ParseNumber(v, seed)) {
                error = "--seed needs a whole number from 0 to 4294967295, got '" + std::string(v) + "'";
                return false;
            }
            out.seed = seed;
        } else if (name == "--clock") {
            if (!value(v)) return false;
            out.clockStart = Clock::FromLocalText(v);
            if (!out.clockStart) {
                error = "--clock needs a local time as YYYY-MM-DDTHH:MM:SS, got '" + std::string(v) + "'";
                return false;
            }
        } else if (name == "--app-id") {
            if (!value(v)) return false;
            if (v.empty() || v.find_first_of(" \t\r\n") != std::string_view::npos) {
                error = "--app-id needs an identifier without spaces, got '" + std::string(v) + "'";
                return false;
            }
            out.applicationId = std::string(v);
        } else if (name == "--cohort") {
            if (!value(v)) return false;
            if (v.empty()) {
                error = "--cohort needs a cohort name";
                return false;
            }
            out.service.cohort = std::string(v);
        } else if (name == "--no-video" || name == "--no-banner" || name == "--no-iap") {
            // These options switch something off, while the helper can only set a flag to true. It
            // is called on a throwaway for its check against an inline value.
            bool given = false;
            if (!flag(given)) return false;
            bool& available = name == "--no-video"    ? out.service.videoAvailable
                              : name == "--no-banner" ? out.service.bannerAvailable
                                                      : out.service.purchasesEnabled;
            available = false;
        } else if (name == "--startup-delay" || name == "--video-seconds" ||
                   name == "--interstitial-seconds") {
            if (!value(v)) return false;
            float& seconds = name == "--startup-delay"   ? out.service.startupDelay
                             : name == "--video-seconds" ? out.service.videoSeconds
                                                         : out.service.interstitialSeconds;
            if (!ParseSeconds(name, v, seconds, error)) return false;
        } else {
            // Quotes the argument as typed, with any "=value" part; no value has been taken on
            // this path, so the index still points at it.
            error = "unknown option '" + std::string(args[i]) + "'";
            return false;
        }
    }
    // Checked after the loop so that the order of the options doesn't matter. Zero runs can only
    // mean that --autoplay wasn't given, since its range starts at 1.
    if (!out.galleryDir.empty() && out.autoplayRuns == 0) {
        error = "--gallery photographs the runs of --autoplay";
        return false;
    }
    // The bot plays without a window and is its own script.
    if (out.autoplayRuns > 0 && out.script) {
        error = "--autoplay plays without a --script";
        return false;
    }
    return true;
}

// Either pointer may be null, as getenv gives for an unset variable. An empty or relative XDG path
// falls through to the home folder; without that, the result is relative to the working directory.
std::filesystem::path DefaultDataDir(const char* xdgDataHome, const char* home) {
    // An XDG path must be absolute; a relative one is to be ignored.
    if (xdgDataHome && xdgDataHome[0] == '/') return std::filesystem::path(xdgDataHome) / "aisle";
    if (home && home[0] != '\0') return std::filesystem::path(home) / ".local" / "share" / "aisle";
    return std::filesystem::path("aisle-data");
}

} // namespace aisle
