/*
 * Checks how Data.sav and EasterEggs.sav are turned into static game state and back. Most tests
 * write a file as raw text, load it, and compare a Progress snapshot taken by Loaded with the
 * expected one, often along with the log. Data.sav is read by line position: version, level,
 * money, current money, gifts, wins, upgrade count, then the upgrades. Loading overwrites only
 * what it reads, so a test that loads more than once must reset the state in between.
 */
#include "core/data_file.h"
#include "core/easter_eggs_file.h"
#include "core/game.h"
#include "core/game_play.h"
#include "core/save_file.h"
#include "core_test_fixture.h"

#include <array>

namespace aisle {
namespace {

using Upgrades = std::array<int32_t, GamePlay::kStoreCount>;

// Everything Data.sav carries, as it stands after a load.
struct Progress {
    // These defaults are the state of a game without files. Expected values name only the fields
    // that differ, so a changed initial value in the game has to be changed here too.
    int32_t level = 1;
    int32_t globalMoney = 0;
    float currentMoney = 0.0f;
    int32_t showGifts = 0;
    int32_t winLevelCount = 0;
    Upgrades upgrades{};
    // Not a line of the file: the load sets it when the version is a foreign one.
    bool isWipeSave = false;
    // Compares currentMoney exactly, so a save must not lose even the last bit of the float.
    bool operator==(const Progress&) const = default;
};

// GoogleTest finds this overload by argument lookup and uses it to print both sides of a failed
// comparison in readable form.
std::ostream& operator<<(std::ostream& os, const Progress& p) {
    os << "{level " << p.level << ", money " << p.globalMoney << ", current " << p.currentMoney << ", gifts "
       << p.showGifts << ", wins " << p.winLevelCount << ", upgrades";
    for (int32_t u : p.upgrades)
        os << ' ' << u;
    return os << ", wipe " << p.isWipeSave << '}';
}

// Filled by position, in the order of the fields of Progress. Swapping two of the int32_t entries
// would still compile and compare the wrong values.
Progress Loaded() {
    return {GamePlay::level,           GamePlay::globalMoney,         GamePlay::currentMoney,
            FreeBoxCounter::showGifts, FreeBoxCounter::winLevelCount, GamePlay::LevelUpgrades,
            Game::isWipeSave};
}

class DataFileTest : public CoreTest {};

TEST_F(DataFileTest, NoFilesKeepEveryInitialValue) {
    LoadDataFile();
    LoadEasterEggsFile();
    EXPECT_EQ(Loaded(), Progress{});
    EXPECT_TRUE(EasterEggs::unlockedEggs.empty());
    EXPECT_TRUE(Debug::History().empty());
}

TEST_F(DataFileTest, AForeignVersionKeepsOnlyLevelAndMoneyAndWipesTheMap) {
    WriteText("Data.sav", "1\n7\n450\n3.5\n2\n1\n5\n1\n1\n1\n1\n1\n");
    LoadDataFile();
    EXPECT_EQ(Loaded(), (Progress{.level = 7, .globalMoney = 450, .isWipeSave = true}));
    EXPECT_TRUE(Debug::Contains("Data.sav has version 1; only level and money are kept"));
}

TEST_F(DataFileTest, AFileThatStopsAfterLineSixLoadsNoUpgrade) {
    // Ending cleanly before the upgrade count is not damage: the five values are kept, the
    // upgrades stay 0 and nothing is logged.
    WriteText("Data.sav", "2\n3\n10\n12.5\n1\n2\n");
    LoadDataFile();
    EXPECT_EQ(
        Loaded(),
        (Progress{.level = 3, .globalMoney = 10, .currentMoney = 12.5f, .showGifts = 1, .winLevelCount = 2}));
    EXPECT_TRUE(Debug::History().empty());
}

TEST_F(DataFileTest, UpgradesAreHeldWithinEachStoresRange) {
    // Maxima are 1, 1, 2, 1, 3.
    WriteText("Data.sav", "2\n2\n0\n0\n0\n0\n5\n5\n0\n2\n9\n-4\n");
    LoadDataFile();
    EXPECT_EQ(GamePlay::LevelUpgrades, (Upgrades{1, 0, 2, 1, 0}));
    EXPECT_TRUE(Debug::Contains("Data.sav line 12: upgrade -4 raised to 0"));
    EXPECT_EQ(Debug::History().size(), 1u); // lowering to the maximum is no damage
}

TEST_F(DataFileTest, DamagedLinesStopTheLoadAndKeepWhatWasReadBefore) {
    struct Case {
        const char* name;
        const char* content;
        Progress expected;
        const char* log;
    };
    const Case cases[] = {
        {"version not a number",
         "two\n7\n450\n",
         {},
         "Data.sav line 1: \"two\" is not a 32-bit whole number"},
        {"money not a number",
         "2\n4\nabc\n1.5\n1\n1\n5\n1\n1\n1\n1\n1\n",
         {.level = 4},
         "Data.sav line 3: \"abc\" is not a 32-bit whole number"},
        {"progress with a comma",
         "2\n4\n9\n1,5\n1\n1\n5\n1\n1\n1\n1\n1\n",
         {.level = 4, .globalMoney = 9},
         "Data.sav line 4: \"1,5\" is not a number"},
        {"gift count out of range",
         "2\n4\n9\n1.5\n99999999999\n1\n5\n1\n1\n1\n1\n1\n",
         {.level = 4, .globalMoney = 9, .currentMoney = 1.5f},
         "Data.sav line 5: \"99999999999\" is not a 32-bit whole number"},
        {"huge upgrade count",
         "2\n4\n9\n1.5\n1\n2\n2000000000\n1\n1\n2\n1\n3\n7\n7\n",
         {4, 9, 1.5f, 1, 2, {1, 1, 2, 1, 3}},
         "Data.sav line 7: upgrade count 2000000000 is above 5; the rest is ignored"},
        {"negative upgrade count",
         "2\n4\n9\n1.5\n1\n2\n-1\n1\n1\n2\n1\n3\n",
         {4, 9, 1.5f, 1, 2, {}},
         "Data.sav line 7: negative upgrade count -1; no upgrades read"},
        {"upgrade count not a number",
         "2\n4\n9\n1.5\n1\n2\nfive\n1\n1\n2\n1\n3\n",
         {4, 9, 1.5f, 1, 2, {}},
         "Data.sav line 7: \"five\" is not a 32-bit whole number"},
        {"bad upgrade entry",
         "2\n4\n9\n1.5\n1\n2\n5\n1\nx\n2\n1\n3\n",
         {4, 9, 1.5f, 1, 2, {1, 0, 0, 0, 0}},
         "Data.sav line 9: \"x\" is not a 32-bit whole number"},
        {"level below one",
         "2\n0\n5\n",
         {.level = 1, .globalMoney = 5},
         "Data.sav line 2: level 0 raised to 1"},
        {"foreign version with a damaged level",
         "1\nseven\n450\n",
         {.isWipeSave = true},
         "Data.sav line 2: \"seven\" is not a 32-bit whole number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetStaticHolders();
        // Loaded compares these two counters, so they are zeroed by hand and the row does not
        // depend on ResetStaticHolders covering them.
        FreeBoxCounter::showGifts = 0;
        FreeBoxCounter::winLevelCount = 0;
        // Without this, a message left by an earlier row could satisfy the check below.
        Debug::ClearHistory();
        WriteText("Data.sav", c.content);
        LoadDataFile();
        EXPECT_EQ(Loaded(), c.expected);
        EXPECT_TRUE(Debug::Contains(c.log));
    }
}

TEST_F(DataFileTest, AShortUpgradeListLeavesTheOtherStoresLocked) {
    // The count is 3, so only 1, 1 and 2 are taken. The 1 and 3 after them are ignored without a
    // log entry.
    WriteText("Data.sav", "2\n4\n9\n0\n0\n0\n3\n1\n1\n2\n1\n3\n");
    LoadDataFile();
    EXPECT_EQ(GamePlay::LevelUpgrades, (Upgrades{1, 1, 2, 0, 0}));
    EXPECT_TRUE(Debug::History().empty());
}

TEST_F(DataFileTest, EveryFieldSurvivesASaveAndALoad) {
    // Values such as 0.1f and 99.99f have no exact binary form, so they return unchanged only if
    // the text carries enough digits.
    for (float currentMoney : {0.1f, 35.5f, 99.99f, 0.0f, 1e-3f}) {
        SCOPED_TRACE(currentMoney);
        ResetStaticHolders();
        // The upgrades lie within the store maxima; a higher one would be lowered by the load and
        // the comparison would fail.
        const Progress saved{12, 345, currentMoney, 2, 3, {1, 0, 2, 1, 3}};
        GamePlay::level = saved.level;
        GamePlay::globalMoney = saved.globalMoney;
        GamePlay::currentMoney = saved.currentMoney;
        FreeBoxCounter::showGifts = saved.showGifts;
        FreeBoxCounter::winLevelCount = saved.winLevelCount;
        GamePlay::LevelUpgrades = saved.upgrades;
        ASSERT_TRUE(SaveDataFile());

        // Clears what was just saved, so that the values compared below can only have come from
        // the file.
        ResetStaticHolders();
        FreeBoxCounter::showGifts = 0;
        FreeBoxCounter::winLevelCount = 0;
        LoadDataFile();
        EXPECT_EQ(Loaded(), saved);
    }
}

// A save killed mid-write leaves a partial temporary file beside Data.sav;
// the file itself is only ever replaced by the rename at the end.
TEST_F(DataFileTest, ASaveKilledBeforeItsRenameLeavesThePreviousFile) {
    GamePlay::level = 5;
    GamePlay::LevelUpgrades = {1, 1, 0, 0, 0};
    ASSERT_TRUE(SaveDataFile());
    const std::string complete = ReadText("Data.sav");
    // Imitates the interrupted save with a different level: if the leftover were ever loaded, the
    // level would read 6 instead of 5.
    std::ofstream(TemporaryPathFor(File("Data.sav")), std::ios::binary) << "2\n6\n12";

    ResetStaticHolders();
    LoadDataFile();
    EXPECT_EQ(GamePlay::level, 5);
    EXPECT_EQ(GamePlay::LevelUpgrades, (Upgrades{1, 1, 0, 0, 0}));
    EXPECT_EQ(ReadText("Data.sav"), complete);

    // The next save writes over the leftover and leaves none behind.
    GamePlay::level = 6;
    ASSERT_TRUE(SaveDataFile());
    EXPECT_FALSE(std::filesystem::exists(TemporaryPathFor(File("Data.sav"))));
    ResetStaticHolders();
    LoadDataFile();
    EXPECT_EQ(GamePlay::level, 6);
}

TEST_F(DataFileTest, TheFileIsWrittenLineByLine) {
    GamePlay::level = 12;
    GamePlay::globalMoney = 345;
    GamePlay::currentMoney = 0.1f;
    FreeBoxCounter::showGifts = 2;
    FreeBoxCounter::winLevelCount = 3;
    GamePlay::LevelUpgrades = {1, 0, 2, 1, 3};
    ASSERT_TRUE(SaveDataFile());
    // The first 2 is the format version and the 5 the number of stores. The money is written as
    // 0.1, not as the longer decimal expansion of the float.
    EXPECT_EQ(ReadText("Data.sav"), "2\n12\n345\n0.1\n2\n3\n5\n1\n0\n2\n1\n3\n");
}

TEST_F(DataFileTest, CrAndCrlfFilesReadLikeLfFiles) {
    const Progress expected{6, 80, 35.5f, 1, 2, {1, 1, 1, 0, 2}};
    // CR followed by LF must count as one line end. Counted twice, it would put a blank line after
    // each value and shift all later ones.
    for (const char* end : {"\n", "\r\n", "\r"}) {
        SCOPED_TRACE(testing::PrintToString(std::string(end)));
        ResetStaticHolders();
        FreeBoxCounter::showGifts = 0;
        FreeBoxCounter::winLevelCount = 0;
        std::string text;
        for (const char* line : {"2", "6", "80", "35.5", "1", "2", "5", "1", "1", "1", "0", "2"})
            text += std::string(line) + end;
        WriteText("Data.sav", text);
        LoadDataFile();
        EXPECT_EQ(Loaded(), expected);
    }
}

TEST_F(DataFileTest, EasterEggsAreAppendedInFileOrderOnceEachWithBlankNames) {
    // An egg is found once: a repeated name, in the file or already in the
    // list, is dropped.
    EasterEggs::unlockedEggs = {"Earlier"};
    // Five names are announced and two are added. The empty line becomes the name "0", and so does
    // the line of two spaces, which makes it a repeat. With the second "Golden Egg" and "Earlier",
    // which is already in the list, that gives the three dropped names.
    WriteText("EasterEggs.sav", "5\r\nGolden Egg\r\n\r\nGolden Egg\r\n  \r\nEarlier\r\n");
    LoadEasterEggsFile();
    EXPECT_EQ(EasterEggs::unlockedEggs, (std::vector<std::string>{"Earlier", "Golden Egg", "0"}));
    EXPECT_TRUE(Debug::Contains("EasterEggs.sav: 3 repeated names dropped"));
}

TEST_F(DataFileTest, AnEggCountBeyondTheFileStopsAtItsEnd) {
    // The count is only an upper limit: reading ends with the file, and the two names found are
    // kept.
    WriteText("EasterEggs.sav", "2000000000\nA\nB\n");
    LoadEasterEggsFile();
    EXPECT_EQ(EasterEggs::unlockedEggs, (std::vector<std::string>{"A", "B"}));
    EXPECT_TRUE(Debug::Contains("EasterEggs.sav: 2000000000 names announced, 2 found"));

    EasterEggs::unlockedEggs.clear();
    WriteText("EasterEggs.sav", "-3\nA\n");
    LoadEasterEggsFile();
    EXPECT_TRUE(EasterEggs::unlockedEggs.empty());
    EXPECT_TRUE(Debug::Contains("EasterEggs.sav line 1: negative egg count -3; no eggs read"));
}

TEST_F(DataFileTest, EasterEggsSurviveASaveAndALoad) {
    EasterEggs::unlockedEggs = {"Golden Egg", "Blue Egg", "Golden Egg"};
    ASSERT_TRUE(SaveEasterEggsFile());
    // Repeats are dropped before the count is written, so the first line says 2 although the list
    // held three entries.
    EXPECT_EQ(ReadText("EasterEggs.sav"), "2\nGolden Egg\nBlue Egg\n");
    EasterEggs::unlockedEggs.clear();
    LoadEasterEggsFile();
    EXPECT_EQ(EasterEggs::unlockedEggs, (std::vector<std::string>{"Golden Egg", "Blue Egg"}));
}

} // namespace
} // namespace aisle
