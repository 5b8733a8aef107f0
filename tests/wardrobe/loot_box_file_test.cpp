// LootBoxes.sav: the unopened boxes outlive the process. Damaged and
// hand-edited files load bounded, every grant and opened box marks the file,
// counts stop at their bound instead of wrapping, and the game writes the
// file as the last step of its save.
#include "wardrobe_fixture.h"

#include "core/game.h"
#include "core/save_file.h"
#include "core/save_registry.h"
#include "wardrobe/loot_box_file.h"
#include "wardrobe/loot_vault.h"

#include <algorithm>
#include <limits>

namespace aisle {
namespace {

using R = ITEMRARITY;

class LootBoxFileTest : public WardrobeTest {};

TEST_F(LootBoxFileTest, AFileLoadsBoundedWhateverItHolds) {
    struct Case {
        const char* name;
        std::optional<std::string> file;
        LootBoxCounts counts;
        bool logged;
    };
    const Case cases[] = {
        {"no file", std::nullopt, {0, 0, 0, 0}, false},
        {"the game's own", "1\n4\n3\n0\n4\n1\n", {3, 0, 4, 1}, false},
        {"CRLF", "1\r\n4\r\n2\r\n1\r\n0\r\n0\r\n", {2, 1, 0, 0}, false},
        {"cut short", "1\n4\n5\n", {5, 0, 0, 0}, false},
        {"empty (a write cut short)", "", {0, 0, 0, 0}, false},
        {"negative", "1\n4\n-3\n2\n0\n0\n", {0, 2, 0, 0}, true},
        {"past the bound", "1\n4\n2000000000\n1\n0\n0\n", {kMaxLootBoxes, 1, 0, 0}, true},
        {"a line that is no number", "1\n4\nmany\n7\n0\n0\n", {0, 7, 0, 0}, true},
        {"more rarities than this build has", "1\n6\n1\n2\n3\n4\n5\n6\n", {1, 2, 3, 4}, false},
        {"a negative number of rarities", "1\n-2\n9\n9\n", {0, 0, 0, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetStaticHolders();
        ForgetKeptSaveFiles();
        Debug::ClearHistory();
        std::filesystem::remove(File("LootBoxes.sav"));
        if (c.file) WriteText("LootBoxes.sav", *c.file);
        LootBoxSave::Load();
        EXPECT_EQ(LootVault::lootBoxCount, c.counts);
        EXPECT_EQ(!Debug::History().empty(), c.logged);
        EXPECT_FALSE(LootBoxSave::isNeedSave) << "loading changes nothing to save";
    }
}

TEST_F(LootBoxFileTest, EveryGrantAndOpenedBoxMarksTheFileAndCountsStopAtTheirBound) {
    LootVault::AddBoxes(R::BRAND, 2);
    EXPECT_TRUE(LootBoxSave::isNeedSave);
    Game::SaveData(false);
    EXPECT_FALSE(LootBoxSave::isNeedSave);
    EXPECT_EQ(ReadText("LootBoxes.sav"), "1\n4\n0\n2\n0\n0\n");

    // A full count takes no more and a spent one gives no less: nothing changes, nothing to write.
    LootVault::lootBoxCount = {kMaxLootBoxes, 0, 0, 0};
    LootVault::AddBoxes(R::MASS, std::numeric_limits<int32_t>::max());
    LootVault::AddBoxes(R::LIMITED, -1);
    EXPECT_EQ(LootVault::lootBoxCount, (LootBoxCounts{kMaxLootBoxes, 0, 0, 0}));
    EXPECT_FALSE(LootBoxSave::isNeedSave);
    LootVault::AddBoxes(R::MASS, -1);
    EXPECT_EQ(LootVault::lootBoxCount[0], kMaxLootBoxes - 1);
    EXPECT_TRUE(LootBoxSave::isNeedSave);

    // A failed write keeps the flag, and the next save writes the file.
    std::filesystem::create_directory(TemporaryPathFor(File("LootBoxes.sav")));
    Game::SaveData(false);
    EXPECT_TRUE(LootBoxSave::isNeedSave);
    std::filesystem::remove(TemporaryPathFor(File("LootBoxes.sav")));
    Game::SaveData(false);
    EXPECT_FALSE(LootBoxSave::isNeedSave);
    EXPECT_EQ(ReadText("LootBoxes.sav"), "1\n4\n" + std::to_string(kMaxLootBoxes - 1) + "\n0\n0\n0\n");
}

TEST_F(LootBoxFileTest, TheBoxesAreSavedLastAndAnUnreadableFileIsKept) {
    const std::vector<std::string> names = SaveRegistry::Names();
    ASSERT_FALSE(names.empty());
    EXPECT_EQ(names.back(), "LootBoxes.sav") << "after every other step of the save";
    for (const char* earlier :
         {"MapData.sav", "ClothesLibrary.sav", "FashionBattle.sav", "Shop.sav", "Sound.sav"})
        EXPECT_NE(std::find(names.begin(), names.end(), earlier), names.end()) << earlier;

    // A file that cannot be read is never replaced: the boxes go under the second name.
    std::filesystem::create_directory(File("LootBoxes.sav"));
    LootBoxSave::Load();
    LootVault::AddBoxes(R::LIMITED, 1);
    Game::SaveData(false);
    EXPECT_TRUE(std::filesystem::is_directory(File("LootBoxes.sav")));
    EXPECT_EQ(ReadText("LootBoxes.sav.2"), "1\n4\n0\n0\n1\n0\n");
    ResetStaticHolders();
    ForgetKeptSaveFiles();
    LootBoxSave::Load();
    EXPECT_EQ(LootVault::lootBoxCount, (LootBoxCounts{0, 0, 1, 0})) << "the next start reads the second name";
}

} // namespace
} // namespace aisle
