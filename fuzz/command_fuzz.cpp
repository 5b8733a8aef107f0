// The driver's command parser on any line: a line parses to a command whose
// numbers lie within what the driver can run, or to an error, never both.
#include "fuzz_check.h"
#include "harnesses.h"
#include "headless/command.h"

#include <cmath>
#include <cstdint>
#include <string_view>

namespace aisle::fuzz {

int CommandLine(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const ParsedLine parsed = ParseCommandLine(text);
    Check(!(parsed.command && !parsed.error.empty()), "a line is a command or an error");
    if (!parsed.command) return 0;
    const Command& c = *parsed.command;
    Check(c.frames >= 0 && c.frames <= kMaxCommandFrames, "frames within range");
    Check(std::isfinite(c.seconds) && c.seconds >= 0.0f && c.seconds <= kMaxCommandSeconds,
          "seconds within range");
    Check(std::isfinite(c.point.x) && std::isfinite(c.point.y) && std::abs(c.point.x) <= kMaxCommandPixels &&
              std::abs(c.point.y) <= kMaxCommandPixels,
          "a point within range");
    return 0;
}

} // namespace aisle::fuzz
