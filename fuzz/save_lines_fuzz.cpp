// The line reader and the number parsers of the save files on any bytes: no
// line holds a line break, every number parsed is written back by the writer
// as text that parses to the same value, and log quotes stay short.
#include "core/save_file.h"
#include "fuzz_check.h"
#include "harnesses.h"
#include "platform/log.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <string>

namespace aisle::fuzz {

int SaveLines(const uint8_t* data, size_t size) {
    const std::string content(reinterpret_cast<const char*>(data), size);
    SaveReader lines("Fuzz.sav", content);
    std::string_view line;
    SaveWriter writer;
    while (lines.ReadLine(line)) {
        Check(line.find_first_of("\r\n") == std::string_view::npos, "a line holds no line break");
        Check(ShortForLog(line).size() <= kLoggedValueBytes + 32, "a logged value is cut short");
        if (const auto i = ParseInt(line)) {
            SaveWriter one;
            one.WriteInt(*i);
            Check(ParseInt(std::string_view(one.content()).substr(0, one.content().size() - 1)) == i,
                  "an int reads back");
        }
        if (const auto f = ParseFloat(line)) {
            SaveWriter one;
            one.WriteFloat(*f);
            const auto back = ParseFloat(std::string_view(one.content()).substr(0, one.content().size() - 1));
            Check(back.has_value(), "a written float parses");
            Check(std::isnan(*f) ? std::isnan(*back)
                                 : std::bit_cast<uint32_t>(*back) == std::bit_cast<uint32_t>(*f),
                  "a float reads back bit for bit");
        }
        if (const auto b = ParseBool(line)) {
            SaveWriter one;
            one.WriteBool(*b);
            Check(ParseBool(std::string_view(one.content()).substr(0, one.content().size() - 1)) == b,
                  "a flag reads back");
        }
        writer.WriteString(line);
    }
    // The values as a loader takes them: blank lines read "0", bad ones are
    // logged and give none.
    SaveReader values("Fuzz.sav", content);
    for (int i = 0; !values.AtEnd() && i < 64; ++i) {
        values.NextInt();
        values.NextFloat();
        values.NextBool();
    }
    // Strings written line by line read back as the same lines (but for a
    // first line that itself starts with a byte-order mark, which any reader
    // takes off; no file of the game starts with a text).
    Debug::ClearHistory();
    if (std::string_view(writer.content()).starts_with("\xEF\xBB\xBF")) return 0;
    SaveReader again("Fuzz.sav", writer.content());
    SaveReader original("Fuzz.sav", content);
    std::string_view a, b;
    while (original.ReadLine(a)) {
        Check(again.ReadLine(b) && a == b, "a written line reads back");
    }
    Debug::ClearHistory();
    return 0;
}

} // namespace aisle::fuzz
