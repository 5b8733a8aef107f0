#pragma once
// ClothesLibrary.sav: the worn outfit by slot, then one group of three lines
// per catalogue entry (saveID, owned, new) in catalogue order.
#include "wardrobe/clothes_library.h"

#include <span>
#include <string_view>

namespace aisle {

class SaveReader;
class SaveWriter;

inline constexpr std::string_view kClothesLibraryFileName = "ClothesLibrary.sav";

// Reads the slots into `active` and the groups straight into the catalogue
// entries at their positions. A damaged line keeps the value it would
// replace; a count larger than the catalogue or than the file holds reads
// what is there and no more, so a bad count never allocates anything.
void ReadClothesLibrary(SaveReader& reader, std::array<int32_t, kClothesSlotCount>& active,
                        std::span<Clothes> catalogue);
void WriteClothesLibrary(SaveWriter& writer, const std::array<int32_t, kClothesSlotCount>& active,
                         std::span<const ClothesSave> saves);

} // namespace aisle
