// MapData.sav's line format: the layout both ways, and a damaged file, which
// never crashes, never makes records past its end and logs what it refused.
#include "core/save_file.h"
#include "map/map_data_file.h"
#include "platform/log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace aisle {
namespace {

// The map of two entrances and one locked zone of two tasks.
const char* const kSeventeenLines =
    "2\nLevel6\n3\n0\n2\nLevel7\n1\n35\n1\n1\n0\nFalse\n2\nLevel6\n1\nLevel7\n0\n";

// Holds the lists apart from the reader, so a test can still compare the records after Parse's
// reader is gone.
struct Read {
    ShopSaveList shops;
    LockZoneSaveList zones;
};

Read Parse(const std::string& text) {
    Read read;
    SaveReader reader("MapData.sav", text);
    ReadMapData(reader, read.shops, read.zones);
    return read;
}

// Flattens the list into name, play count, experience and level, in list order, so one string
// comparison checks the values, the number of records and their order. Three runs, no experience
// and level 2 give "Level6,3,0,2;", and an empty list gives "".
std::string Shops(const Read& read) {
    std::string out;
    for (const auto& s : read.shops)
        out += s->levelName + "," + std::to_string(s->playCount) + "," + std::to_string(s->exp) + "," +
               std::to_string(s->level) + ";";
    return out;
}

// Shows each zone as its ID, its state and its tasks' current values. needValue is left out
// because the file does not carry it. A zone without tasks still leaves its mark, as "4 open:;",
// so it can't be mistaken for a missing zone.
std::string Zones(const Read& read) {
    std::string out;
    for (const LockZoneSave& z : read.zones) {
        out += std::to_string(z.saveID) + (z.isUnlocked ? " open" : " locked") + ":";
        for (const ZoneTask& t : z.zoneTask)
            out += " " + t.shopName + "=" + std::to_string(t.currentValue);
        out += ";";
    }
    return out;
}

class MapDataFileTest : public ::testing::Test {
  protected:
    // The log history is static and outlives a test, so messages of an earlier test would
    // otherwise fail the checks for an exact or empty log.
    void SetUp() override { Debug::ClearHistory(); }
    static std::vector<std::string> Logged() { return Debug::History(); }
};

TEST_F(MapDataFileTest, TheSeventeenLineMapReadsAsItsRecords) {
    const Read read = Parse(kSeventeenLines);
    EXPECT_EQ(Shops(read), "Level6,3,0,2;Level7,1,35,1;");
    EXPECT_EQ(Zones(read), "0 locked: Level6=1 Level7=0;");
    EXPECT_EQ(read.zones[0].zoneTask[0].needValue, 0) << "what a task needs is never read";
    EXPECT_TRUE(Logged().empty());
}

TEST_F(MapDataFileTest, TheRecordsWriteAsTheSeventeenLines) {
    ShopSaveList shops{std::make_shared<ShopSave>(ShopSave{"Level6", 3, 0, 2}),
                       std::make_shared<ShopSave>(ShopSave{"Level7", 1, 35, 1})};
    // The tasks carry needs of 2 and 1 here, yet the expected text has just a name and a current
    // value for each, which pins down that the writer leaves needs out.
    LockZoneSaveList zones{LockZoneSave{0, false, {{"Level6", 1, 2}, {"Level7", 0, 1}}}};
    SaveWriter writer;
    WriteMapData(writer, shops, zones);
    EXPECT_EQ(writer.content(), kSeventeenLines);
}

TEST_F(MapDataFileTest, AnEmptyMapIsTwoZeroCountsAndAnOpenZoneIsTrue) {
    SaveWriter empty;
    WriteMapData(empty, {}, {});
    // Both counts are written even when there is nothing to count, so an empty map differs from a
    // file cut before its zones.
    EXPECT_EQ(empty.content(), "0\n0\n");

    SaveWriter open;
    WriteMapData(open, {}, {LockZoneSave{4, true, {}}});
    // Read line by line: no stores, one zone, ID 4, open, no tasks.
    EXPECT_EQ(open.content(), "0\n1\n4\nTrue\n0\n");
    EXPECT_EQ(Zones(Parse(open.content())), "4 open:;");
}

// One damaged text with what must be left of it. The log is compared as a whole and in order, so
// an extra message fails a case just as a missing one does.
struct DamageCase {
    const char* what;
    std::string text;
    const char* shops;
    const char* zones;
    std::vector<std::string> log;
};

TEST_F(MapDataFileTest, ADamagedFileReadsWhatItHoldsAndLogsTheRest) {
    const DamageCase cases[] = {
        {"empty file", "", "", "", {}},
        {"cut inside the first record: the rest reads as zeros",
         "2\nLevel6\n3",
         "Level6,3,0,1;",
         "",
         {"MapData.sav line 5: level 0 raised to 1",
          "MapData.sav line 1: shop count 2 but the file ends after 1"}},
        {"cut before the zones: no zone", "1\nLevel6\n3\n0\n2\n", "Level6,3,0,2;", "", {}},
        {"cut inside a task",
         "0\n1\n0\nFalse\n2\nLevel6",
         "",
         "0 locked: Level6=0;",
         {"MapData.sav line 5: task count 2 but the file ends after 1"}},
        {"negative shop count",
         "-3\n0\n",
         "",
         "",
         {"MapData.sav line 1: negative shop count -3 read as none"}},
        {"negative zone count",
         "0\n-1\n",
         "",
         "",
         {"MapData.sav line 2: negative zone count -1 read as none"}},
        {"negative task count",
         "0\n1\n7\nTrue\n-2\n",
         "",
         "7 open:;",
         {"MapData.sav line 5: negative task count -2 read as none"}},
        {"huge shop count",
         "2147483647\nLevel6\n1\n2\n3\n",
         "Level6,1,2,3;",
         "",
         {"MapData.sav line 1: shop count 2147483647 but the file ends after 1"}},
        {"huge zone count",
         "0\n2000000000\n3\nFalse\n0\n",
         "",
         "3 locked:;",
         {"MapData.sav line 2: zone count 2000000000 but the file ends after 1"}},
        {"huge task count",
         "0\n1\n0\nFalse\n999999999\nLevel6\n1\n",
         "",
         "0 locked: Level6=1;",
         {"MapData.sav line 5: task count 999999999 but the file ends after 1"}},
        {"a count beyond int32 ends the load",
         "1\nLevel6\n1\n0\n1\n99999999999\n0\nTrue\n0\n",
         "Level6,1,0,1;",
         "",
         {"MapData.sav line 6: \"99999999999\" is not a 32-bit whole number"}},
        {"a task count that is no number drops its zone and ends the load",
         "0\n2\n0\nTrue\nmany\n1\nFalse\n0\n",
         "",
         "",
         {"MapData.sav line 5: \"many\" is not a 32-bit whole number"}},
        {"a value that is no number reads as 0",
         "1\nLevel6\nthree\n35\n1\n0\n",
         "Level6,0,35,1;",
         "",
         {"MapData.sav line 3: \"three\" is not a 32-bit whole number"}},
        {"negative values are raised",
         "1\nLevel6\n-1\n-35\n-2\n1\n0\nFalse\n1\nLevel6\n-4\n",
         "Level6,0,0,1;",
         "0 locked: Level6=0;",
         {"MapData.sav line 3: play count -1 raised to 0", "MapData.sav line 4: experience -35 raised to 0",
          "MapData.sav line 5: level -2 raised to 1", "MapData.sav line 11: task value -4 raised to 0"}},
        {"flags in any letter case",
         "0\n4\n0\nTRUE\n0\n1\ntrue\n0\n2\n false \n0\n3\nFaLsE\n0\n",
         "",
         "0 open:;1 open:;2 locked:;3 locked:;",
         {}},
        {"a garbage flag reads as locked and the load goes on",
         "0\n2\n0\nyes\n1\nLevel6\n2\n1\nTrue\n0\n",
         "",
         "0 locked: Level6=2;1 open:;",
         {"MapData.sav line 4: \"yes\" is not True or False"}},
        {"a blank flag reads as locked",
         "0\n1\n5\n \n0\n",
         "",
         "5 locked:;",
         {"MapData.sav line 4: \"0\" is not True or False"}},
        {"Windows line ends", "1\r\nLevel6\r\n1\r\n0\r\n1\r\n0\r\n", "Level6,1,0,1;", "", {}},
    };
    for (const DamageCase& c : cases) {
        SCOPED_TRACE(c.what);
        // SetUp runs once for the whole test, not for each pass of this loop, so the history is
        // emptied here as well.
        Debug::ClearHistory();
        const Read read = Parse(c.text);
        EXPECT_EQ(Shops(read), c.shops);
        EXPECT_EQ(Zones(read), c.zones);
        EXPECT_EQ(Logged(), c.log);
        // Memory follows the lines that exist, never a count.
        EXPECT_LT(read.shops.capacity(), 8u);
        // The longest list in the table has four zones, which growth by doubling holds in a
        // capacity of four. Reserving by the count of 2000000000 would break the bound at once.
        EXPECT_LT(read.zones.capacity(), 8u);
        for (const LockZoneSave& z : read.zones)
            EXPECT_LT(z.zoneTask.capacity(), 8u);
    }
}

TEST_F(MapDataFileTest, ReadingAppendsToTheListsItIsGiven) {
    Read read = Parse(kSeventeenLines);
    SaveReader again("MapData.sav", kSeventeenLines);
    ReadMapData(again, read.shops, read.zones);
    // The second read brings the same two stores again and the test expects 2 + 2 records. Merging
    // a repeated store, tested below, therefore concerns copies within one text, not records
    // already in the list.
    EXPECT_EQ(read.shops.size(), 4u);
    EXPECT_EQ(read.zones.size(), 2u);
}

} // namespace
} // namespace aisle

namespace aisle {
namespace {

// A map with two entrances of one store wrote the store twice; such a file
// loads as one record per store holding the better progress of its copies.
TEST(MapDataDuplicateTest, AStoreWrittenTwiceLoadsAsOneRecordWithTheBetterProgress) {
    struct Case {
        const char* name;
        std::string first, second; // playCount, exp, level of each copy
        std::string merged;
    };
    // The play count is the higher of the two, while experience and level are taken together from
    // the copy that is further on. So 4,0,3 against 6,99,2 gives 6,0,3 and never 6,99,3. A bar of
    // 100 ranks as the start of the next level: level 1 with 100 loses to level 2 with 20. The
    // winner's experience is kept as written, so 105 stays 105 here.
    const Case cases[] = {
        {"the second further", "2\n35\n1", "1\n70\n2", "Level6,2,70,2;"},
        {"the first further", "4\n0\n3", "6\n99\n2", "Level6,6,0,3;"},
        {"more experience in the same level", "1\n35\n2", "1\n70\n2", "Level6,1,70,2;"},
        {"a full bar is the next level", "3\n105\n1", "1\n95\n1", "Level6,3,105,1;"},
        {"a full bar against that next level begun", "3\n100\n1", "5\n20\n2", "Level6,5,20,2;"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Debug::ClearHistory();
        const Read read =
            Parse("3\nLevel6\n" + c.first + "\nLevel7\n1\n35\n1\nLevel6\n" + c.second + "\n0\n");
        // The merged record stands where the first copy stood, before Level7.
        EXPECT_EQ(Shops(read), c.merged + "Level7,1,35,1;");
        EXPECT_TRUE(Debug::Contains(
            "MapData.sav line 10: Level6 has a record already; the better progress of the two is kept"));
        // Written back, it is one record.
        SaveWriter writer;
        WriteMapData(writer, read.shops, read.zones);
        EXPECT_EQ(Shops(Parse(writer.content())), c.merged + "Level7,1,35,1;");
    }
}

} // namespace
} // namespace aisle
