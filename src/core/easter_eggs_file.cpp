#include "core/easter_eggs_file.h"

#include "core/save_file.h"
#include "platform/log.h"

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <unordered_set>
#include <vector>

namespace aisle {

bool EasterEggsSave::IsFound(std::string_view name) {
    return std::find(unlockedEggs.begin(), unlockedEggs.end(), name) != unlockedEggs.end();
}

namespace {

// The found names in list order, each once, at most kMaxFoundEggs of them.
std::vector<std::string_view> DistinctEggs(const std::vector<std::string>& names) {
    std::vector<std::string_view> distinct;
    std::unordered_set<std::string_view> seen;
    for (const std::string& name : names) {
        if (distinct.size() == kMaxFoundEggs) break;
        if (seen.insert(name).second) distinct.push_back(name);
    }
    return distinct;
}

} // namespace

// A blank line inside the list reads as the name "0", as every save line
// does. A count beyond the end of the file is not believed: reading stops at
// the end instead of adding a "0" for every missing line. Memory follows the
// different names read, never the count or the size of the file.
void LoadEasterEggsFile() {
    auto reader = SaveReader::Open(SaveFilePath(kEasterEggsFileName));
    if (!reader) return;
    const auto count = reader->NextInt();
    if (!count) return;
    if (*count < 0) {
        Debug::LogWarning(reader->fileName() + " line 1: negative egg count " + std::to_string(*count) +
                          "; no eggs read");
        return;
    }
    auto& found = EasterEggsSave::unlockedEggs;
    std::set<std::string, std::less<>> seen(found.begin(), found.end());
    int dropped = 0;
    for (int32_t i = 0; i < *count; ++i) {
        if (reader->AtEnd()) {
            Debug::LogWarning(reader->fileName() + ": " + std::to_string(*count) + " names announced, " +
                              std::to_string(i) + " found");
            break;
        }
        const std::string_view name = reader->NextLine();
        if (name.size() > kMaxEggNameBytes) {
            Debug::LogWarning(reader->fileName() + " line " + std::to_string(reader->lineNumber()) + ": \"" +
                              ShortForLog(name) + "\" is too long for an egg's name");
            continue;
        }
        if (seen.contains(name)) {
            ++dropped;
            continue;
        }
        if (found.size() == kMaxFoundEggs) {
            Debug::LogWarning(reader->fileName() + ": more than " + std::to_string(kMaxFoundEggs) +
                              " different eggs; the rest is not read");
            break;
        }
        seen.emplace(name);
        found.emplace_back(name);
    }
    if (dropped > 0)
        Debug::LogWarning(reader->fileName() + ": " + std::to_string(dropped) + " repeated names dropped");
}

bool SaveEasterEggsFile() {
    const std::vector<std::string_view> names = DistinctEggs(EasterEggsSave::unlockedEggs);
    SaveWriter writer;
    writer.WriteInt(static_cast<int32_t>(names.size()));
    for (const std::string_view name : names)
        writer.WriteString(name);
    return writer.Commit(SaveFilePath(kEasterEggsFileName));
}

} // namespace aisle
