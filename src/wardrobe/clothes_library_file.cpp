/*
 * Moves the wardrobe between memory and a plain sequence of save values: the worn slots, a count,
 * then an identifier and two flags for each piece. No value carries a label, so reader and writer
 * must keep exactly the same order. Reading goes by position straight into the caller's catalogue,
 * so pieces beyond the end of the file keep their state.
 */
#include "wardrobe/clothes_library_file.h"

#include "core/save_file.h"
#include "platform/log.h"

#include <string>

namespace aisle {

namespace {
std::string Where(const SaveReader& reader) {
    return reader.fileName() + " line " + std::to_string(reader.lineNumber());
}
} // namespace

void ReadClothesLibrary(SaveReader& reader, std::array<int32_t, kClothesSlotCount>& active,
                        std::span<Clothes> catalogue) {
    // An unreadable slot becomes 0, whereas the flags further down fall back on their current
    // value.
    for (int32_t& slot : active)
        slot = reader.NextInt().value_or(0);

    const std::optional<int32_t> count = reader.NextInt();
    if (!count) return;
    // Tested before the cast to size_t, where -1 would turn into an enormous count.
    if (*count < 0) {
        Debug::LogWarning(Where(reader) + ": negative clothes count " + std::to_string(*count) +
                          " read as none");
        return;
    }
    // Remembered here because the reader moves on with each piece, and later warnings should still
    // point at the count.
    const int countLine = reader.lineNumber();
    const size_t wanted = static_cast<size_t>(*count);
    if (wanted > catalogue.size())
        Debug::LogWarning(reader.fileName() + " line " + std::to_string(countLine) + ": " +
                          std::to_string(wanted) + " clothes for a catalogue of " +
                          std::to_string(catalogue.size()) + "; the rest are left unread");
    // Both limits apply: a count of 12 with a catalogue of 10 reads ten groups.
    for (size_t i = 0; i < wanted && i < catalogue.size(); ++i) {
        // Here i equals the pieces already read, so it can go into the warning as it is.
        if (reader.AtEnd()) {
            Debug::LogWarning(reader.fileName() + " line " + std::to_string(countLine) + ": clothes count " +
                              std::to_string(wanted) + " but the file ends after " + std::to_string(i));
            return;
        }
        Clothes& piece = catalogue[i];
        // The catalogue is the scene's: a stored identifier that disagrees
        // with it (an old catalogue, a damaged line) must not give two pieces
        // one identifier, so the piece keeps its own and only takes the flags.
        if (const auto id = reader.NextInt(); id && *id != piece.saveID)
            Debug::LogWarning(Where(reader) + ": clothes " + std::to_string(i) + " stored as " +
                              std::to_string(*id) + ", the catalogue says " + std::to_string(piece.saveID));
        piece.isUnlocked = reader.NextBool().value_or(piece.isUnlocked);
        piece.isNew = reader.NextBool().value_or(piece.isNew);
    }
}

void WriteClothesLibrary(SaveWriter& writer, const std::array<int32_t, kClothesSlotCount>& active,
                         std::span<const ClothesSave> saves) {
    for (int32_t slot : active)
        writer.WriteInt(slot);
    writer.WriteInt(static_cast<int32_t>(saves.size()));
    for (const ClothesSave& save : saves) {
        writer.WriteInt(save.saveID);
        writer.WriteBool(save.isUnlocked);
        writer.WriteBool(save.isNew);
    }
}

} // namespace aisle
