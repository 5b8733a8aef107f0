#pragma once
// "MapData.sav", the world map's progress on disk, in the game's line format:
//
//   N                                   shop records
//   levelName, playCount, exp, level    N times
//   M                                   zone records
//   saveID, isUnlocked, K, then K times shopName, currentValue     M times
//
// The file is only ever written by the game, but a phone's storage can cut it
// short or a hand can edit it, so reading never trusts it:
// - A count larger than what the file still holds makes no record past the
//   end of the file (logged): memory follows the lines that exist, never a
//   count. A negative count reads as none (logged). A record cut short by the
//   end of the file is completed with zeros, as every missing line reads "0".
// - A count line that is not a number ends the load there: nothing after it
//   can be placed. The records read before it are kept.
// - A value line that is not a number reads as 0, a flag that is neither
//   "True" nor "False" (in any letter case) as False; the load goes on, since
//   the lines after it are still where the format puts them. A zone read as
//   locked that was open comes back ready to open, its saved tasks being
//   complete.
// - Values only damage can make are raised into range: a level below 1 to 1,
//   a negative play count, experience or task value to 0.
// - A store has one record, which all its entrances share. A file written
//   when each entrance had its own (a map with two entrances of one store
//   wrote the store twice, and the stale copy undid the progress of the
//   other) loads as one record with the better progress of the two.
// Each of these writes one log line naming the file and the line.
#include "map/lock_zone_save.h"
#include "map/shop_save.h"

#include <memory>
#include <string_view>
#include <vector>

namespace aisle {

class SaveReader;
class SaveWriter;

inline constexpr std::string_view kMapDataFileName = "MapData.sav";

using ShopSaveList = std::vector<std::shared_ptr<ShopSave>>;
using LockZoneSaveList = std::vector<LockZoneSave>;

// Appends the file's records to the lists, in file order; a second shop
// record of one store in the file is merged into the first (MergeShopSave).
void ReadMapData(SaveReader& reader, ShopSaveList& shops, LockZoneSaveList& zones);
// Two records of one store as one: the shop level and experience of the one
// that has come further (experience of 100 or more counting as the next
// level, as an entrance shows it), and the larger play count.
void MergeShopSave(ShopSave& into, const ShopSave& other);
// The record of `levelName` in `shops`, or none.
ShopSave* FindShopSave(const ShopSaveList& shops, std::string_view levelName);
// Writes the lists in the file's layout.
void WriteMapData(SaveWriter& writer, const ShopSaveList& shops, const LockZoneSaveList& zones);

} // namespace aisle
