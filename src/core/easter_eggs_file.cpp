#include "core/easter_eggs_file.h"

#include "core/save_file.h"
#include "platform/log.h"

#include <algorithm>
#include <string>

namespace aisle {

bool EasterEggsSave::IsFound(std::string_view name) {
    return std::find(unlockedEggs.begin(), unlockedEggs.end(), name) != unlockedEggs.end();
}

// A blank line inside the list reads as the name "0", as every save line
// does. A count beyond the end of the file is not believed: reading stops at
// the end instead of adding a "0" for every missing line.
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
    for (int32_t i = 0; i < *count; ++i) {
        if (reader->AtEnd()) {
            Debug::LogWarning(reader->fileName() + ": " + std::to_string(*count) + " names announced, " +
                              std::to_string(i) + " found");
            return;
        }
        EasterEggsSave::unlockedEggs.emplace_back(reader->NextLine());
    }
}

bool SaveEasterEggsFile() {
    SaveWriter writer;
    writer.WriteInt(static_cast<int32_t>(EasterEggsSave::unlockedEggs.size()));
    for (const std::string& name : EasterEggsSave::unlockedEggs)
        writer.WriteString(name);
    return writer.Commit(SaveFilePath(kEasterEggsFileName));
}

} // namespace aisle
