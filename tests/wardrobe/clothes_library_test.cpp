// The clothes library: fashion points from the fixed seed, the best possible
// score, putting pieces on (two-slot pieces, layered tops, the underwear),
// the grid and its fillers, the roller's strips, the found eggs, and
// ClothesLibrary.sav with its damaged forms.
#include "wardrobe_fixture.h"

#include "core/save_file.h"
#include "core/save_registry.h"
#include "platform/application.h"
#include "platform/random.h"
#include "wardrobe/clothes_library_file.h"
#include "wardrobe/easter_eggs.h"

#include <algorithm>
#include <chrono>

namespace aisle {
namespace {

using T = CLOTHESTYPE;
using R = ITEMRARITY;

class ClothesLibraryTest : public WardrobeTest {};

TEST_F(ClothesLibraryTest, PointsComeFromTheFixedSeedAndTheDefaultOutfitKeepsItsOwn) {
    ClothesLibrary& first = Library();
    // The points are copied out here so that the first library's values can be compared with those
    // of the second library built further down.
    std::vector<int32_t> points;
    for (const Clothes& c : first.clothes)
        points.push_back(c.fashionPoints);
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(points[i], 10) << i;
    // Entries after the default outfit score in steps of five from 20 to 100, both ends allowed,
    // so 20, 25 and 100 pass while 22 does not.
    for (size_t i = 4; i < points.size(); ++i) {
        EXPECT_GE(points[i], 20) << i;
        EXPECT_LE(points[i], 100) << i;
        EXPECT_EQ(points[i] % 5, 0) << i;
    }
    // Whatever was drawn in between, a second library gets the same points.
    Random::Range(0, 1000);
    ClothesLibrary& second = Library();
    for (size_t i = 0; i < points.size(); ++i)
        EXPECT_EQ(second.clothes[i].fashionPoints, points[i]) << i;

    // The best per slot, by first type, times the rarity multiplier.
    const auto score = [&](size_t i) { return second.clothes[i].Score(); };
    // The dress, entry 4, competes for BODY alone because that is its first type. LEGS therefore
    // has entry 2 as its single candidate.
    const int32_t best = std::max(score(0), score(6)) + std::max({score(1), score(4), score(5)}) + score(2) +
                         std::max(score(3), score(7));
    EXPECT_EQ(ClothesLibrary::maxPossibleFashionScore, best);
}

TEST_F(ClothesLibraryTest, TheFirstLoadWearsTheDefaultOutfitWithItsUnderwearHidden) {
    ClothesLibrary& library = Library();
    Steps(1);
    for (int32_t i = 0; i < 4; ++i)
        EXPECT_TRUE(Worn(library, i)) << i;
    // The array is indexed by slot and holds save identifiers, which here are the catalogue index
    // plus one. Zero is left to mean an empty slot.
    EXPECT_EQ(ClothesLibrary::activeClothes, (std::array<int32_t, 4>{1, 2, 3, 4}));
    EXPECT_FALSE(Shown(bra_));
    EXPECT_FALSE(Shown(penties_));
    EXPECT_FALSE(Shown(layer_));
    // Four default pieces at 10 points each make 40, so their rarity multiplier leaves the points
    // unchanged.
    EXPECT_EQ(library.FashionScore(), 40);
    EXPECT_FALSE(ClothesLibrary::isNeedSave); // restores do not mark the file
}

TEST_F(ClothesLibraryTest, ABodyPieceTakesTheDressOffBothSlots) {
    ClothesLibrary& library = Library();
    Steps(1);
    library.SetActiveClothes(4, true); // the dress: BODY and LEGS
    EXPECT_FALSE(Worn(library, 1));
    EXPECT_FALSE(Worn(library, 2));
    EXPECT_TRUE(Worn(library, 4));
    // A two-slot piece is recorded once, under its first slot: BODY holds 5, the identifier of
    // entry 4, and LEGS holds 0 although the dress covers it. Reading LEGS alone would not tell
    // that the slot is covered.
    EXPECT_EQ(ClothesLibrary::activeClothes, (std::array<int32_t, 4>{1, 5, 0, 4}));
    const int32_t dress = library.clothes[4].Score();
    // The dress counts once for each slot it fills, hence the factor of two. The hat and the shoes
    // add their 10 each.
    EXPECT_EQ(library.FashionScore(), 10 + 2 * dress + 10);
    EXPECT_TRUE(ClothesLibrary::isNeedSave);

    // The cardigan needs BODY, but the dress cannot stay on for LEGS alone, so it comes off
    // entirely and nothing returns to LEGS. The lower underwear then shows, the upper stays hidden
    // under the new piece, and the layer beneath the cardigan appears.
    library.SetActiveClothes(5, true); // the layered cardigan: BODY only
    EXPECT_FALSE(Worn(library, 4));
    EXPECT_TRUE(Shown(penties_));
    EXPECT_FALSE(Shown(bra_));
    EXPECT_TRUE(Shown(layer_));
    EXPECT_EQ(ClothesLibrary::activeClothes[static_cast<size_t>(T::LEGS)], 0);
    EXPECT_EQ(library.FashionScore(), 10 + library.clothes[5].Score() + 10);
}

// A second call with the same piece is no toggle: the piece stays on and its score is not added
// again. The save flag is raised even though the outfit did not change.
TEST_F(ClothesLibraryTest, WearingTheWornPieceAgainKeepsOutfitAndScoreAndMarksTheFile) {
    ClothesLibrary& library = Library();
    Steps(1);
    library.SetActiveClothes(1, true);
    EXPECT_TRUE(Worn(library, 1));
    EXPECT_EQ(library.FashionScore(), 40);
    EXPECT_EQ(ClothesLibrary::activeClothes, (std::array<int32_t, 4>{1, 2, 3, 4}));
    EXPECT_TRUE(ClothesLibrary::isNeedSave);
}

TEST_F(ClothesLibraryTest, TheGridKeepsAnEvenNumberOfPlacesOfAtLeastEight) {
    struct Case {
        int owned;
        int fillers;
    };
    // Up to six owned pieces are filled to 8 places, for example 1 + 7 or 6 + 2. Seven get three
    // fillers, making 10, while eight and nine get none.
    for (const Case c :
         {Case{0, 8}, Case{1, 7}, Case{3, 5}, Case{6, 2}, Case{7, 3}, Case{8, 0}, Case{9, 0}}) {
        std::vector<Piece> pieces = Catalogue();
        // The extra hats go behind the eight catalogue entries, so the indices of the regular
        // pieces do not move.
        for (int i = 0; i < c.owned; ++i)
            pieces.push_back({"Hat" + std::to_string(i), {T::HEAD}});
        ClothesLibrary& library = Library(pieces);
        Steps(1);
        // Ownership is set outright for every entry: the regular ones, including the default hat
        // and the beret, are locked, so the HEAD tab counts just the hats added for this case.
        for (size_t i = 0; i < library.clothes.size(); ++i)
            library.clothes[i].isUnlocked = i >= 8;
        library.ShowClothesCategory(static_cast<int32_t>(T::HEAD));
        EXPECT_EQ(CellCount(library), c.owned) << c.owned;
        EXPECT_EQ(FillerCount(), c.fillers) << c.owned;
        // Each case builds its own library. The old one is destroyed and given a step to go before
        // the static state is cleared, so neither its cells nor its outfit reach the next case.
        Scene::Destroy(&library.gameObject());
        Steps(1);
        ResetStaticHolders();
    }
}

TEST_F(ClothesLibraryTest, TheWornPieceIsFramedAndNoTabShowsNothing) {
    ClothesLibrary& library = Library();
    Steps(1);
    // No category has been chosen yet, so the current one is empty. Even the fillers are left out,
    // unlike a chosen tab without owned pieces, which gets eight.
    library.ShowCurrentCategory();
    EXPECT_EQ(CellCount(library), 0);
    EXPECT_EQ(FillerCount(), 0);

    // With the beret owned, the HEAD tab has two cells in catalogue order: the default hat in cell
    // 0, worn and therefore framed, and the beret in cell 1.
    library.clothes[6].isUnlocked = true;
    library.ShowClothesCategory(static_cast<int32_t>(T::HEAD));
    ASSERT_EQ(CellCount(library), 2);
    const auto outlined = [&](size_t cell) {
        return library.clothesPickersInGrid[cell]->outlineImage->gameObject().activeSelf();
    };
    EXPECT_TRUE(outlined(0));
    EXPECT_FALSE(outlined(1));
    // A tap on the beret's cell: seen, worn, framed.
    library.clothesPickersInGrid[1]->ActivePicker();
    EXPECT_FALSE(library.clothes[6].isNew);
    EXPECT_TRUE(Worn(library, 6));
    EXPECT_FALSE(outlined(0));
    EXPECT_TRUE(outlined(1));
}

TEST_F(ClothesLibraryTest, NewsAreOwnedPiecesNotSeenYet) {
    ClothesLibrary& library = Library();
    Steps(1);
    EXPECT_FALSE(library.IsNewExists()); // new, but not owned
    library.clothes[7].isUnlocked = true;
    EXPECT_TRUE(library.IsNewExists());
}

TEST_F(ClothesLibraryTest, FoundEggsUnlockTheirPiecesByExactName) {
    // The eggs are set before the library is built, since its loading is what applies them. The
    // lower-case name leaves entry 7 locked, and a name that matches no piece is passed over.
    // Unlocking keeps the new marker, so a found piece still counts as news.
    EasterEggs::unlockedEggs = {"Beret", "boots", "Nothing like it"};
    ClothesLibrary& library = Library();
    Steps(1);
    EXPECT_TRUE(library.clothes[6].isUnlocked);
    EXPECT_FALSE(library.clothes[7].isUnlocked);
    EXPECT_TRUE(library.clothes[6].isNew);
}

TEST_F(ClothesLibraryTest, StripsMixTheirRaritiesAndNeverEndOnARarerPiece) {
    ClothesLibrary& library = Library();
    Steps(1);
    // A strip holds indices into the catalogue, not save identifiers, so the rarity is looked up
    // through the library's entry.
    const auto count = [&](const std::vector<int32_t>& strip, R rarity) {
        return std::count_if(strip.begin(), strip.end(), [&](int32_t i) {
            return library.clothes[static_cast<size_t>(i)].rarity == rarity;
        });
    };
    struct Case {
        R box;
        size_t length;
        long mass, brand, limited;
    };
    // Each row gives the box, the strip's length and the exact count per rarity: a LIMITED box
    // yields 6 + 2 + 2 = 10. The UNIQUE box gives a strip of six, all of them MASS. The counts
    // must hold for every seed; only the choice and order of pieces may differ.
    for (const Case c : {Case{R::MASS, 10, 10, 0, 0}, Case{R::BRAND, 10, 8, 2, 0},
                         Case{R::LIMITED, 10, 6, 2, 2}, Case{R::UNIQUE, 6, 6, 0, 0}}) {
        // Seeded from the clock: a few clock moments give a few different strips.
        for (int s = 0; s < 20; ++s) {
            // The clock is pinned to moments 7919 seconds apart, so the seeds differ from each
            // other yet repeat on every run.
            DeviceData().fixedNow = Clock::TimePoint(std::chrono::seconds(1'800'000'000 + s * 7919));
            const std::vector<int32_t> strip = library.GetRandomClothesList(c.box);
            ASSERT_EQ(strip.size(), c.length);
            EXPECT_EQ(count(strip, R::MASS), c.mass);
            EXPECT_EQ(count(strip, R::BRAND), c.brand);
            EXPECT_EQ(count(strip, R::LIMITED), c.limited);
            EXPECT_EQ(library.clothes[static_cast<size_t>(strip.back())].rarity, R::MASS);
        }
    }
}

TEST_F(ClothesLibraryTest, OwnershipNewFlagsAndTheOutfitOutliveARelaunch) {
    {
        ClothesLibrary& library = Library();
        Steps(1);
        library.clothes[6].isUnlocked = true;
        library.clothes[6].isNew = false;
        library.SetActiveClothes(6, true);
        library.SetActiveClothes(4, true);
        library.SaveClothesLibrarySync(false);
        EXPECT_FALSE(ClothesLibrary::isNeedSave);
    }
    // The first four lines are the slots: beret 7 on HEAD, dress 5 on BODY, 0 for LEGS and shoes
    // 4. Then come the count of 8, the first identifier and the start of its True. The comparison
    // stops there, at 13 characters.
    EXPECT_EQ(ReadText("ClothesLibrary.sav").substr(0, 13), "7\n5\n0\n4\n8\n1\nT");
    Scene::Destroy(Scene::Find("ClothesLibrary"));
    Steps(1);
    // Without this reset the next library would take the outfit from static state, and the file
    // would not be tested at all.
    ResetStaticHolders(); // a new process
    ClothesLibrary& library = Library();
    Steps(1);
    EXPECT_TRUE(library.clothes[6].isUnlocked);
    EXPECT_FALSE(library.clothes[6].isNew);
    // The dress was put on directly rather than by tapping its cell, so it is still marked new
    // after the reload.
    EXPECT_TRUE(library.clothes[4].isNew);
    EXPECT_TRUE(Worn(library, 6));
    EXPECT_TRUE(Worn(library, 4));
    EXPECT_FALSE(Worn(library, 0));
    EXPECT_FALSE(Worn(library, 1));
    EXPECT_TRUE(Worn(library, 3));
}

TEST_F(ClothesLibraryTest, ASecondMapLoadWearsTheOutfitItLeftAndReadsNoFile) {
    {
        ClothesLibrary& library = Library();
        Steps(1);
        library.SetActiveClothes(4, true);
        library.SyncClothesSave();
        // The static state is deliberately not reset after this, as a map change stays in the same
        // process. The next library must find the outfit there.
        Scene::Destroy(&library.gameObject());
        Steps(1);
    }
    WriteText("ClothesLibrary.sav", "1\n2\n3\n4\n0\n"); // would put the default outfit back
    ClothesLibrary& library = Library();
    Steps(1);
    EXPECT_TRUE(Worn(library, 4));
    EXPECT_FALSE(Worn(library, 1));
    EXPECT_FALSE(Worn(library, 2));
}

TEST_F(ClothesLibraryTest, DamagedFilesKeepWhatWasReadAndNeverAllocatePerTheirCount) {
    struct Case {
        const char* what;
        std::string text;
        std::array<int32_t, 4> outfit;
        bool betOwned; // the beret, entry 6
        const char* logged;
    };
    // The text holds four slot lines, a count, then groups of identifier, owned flag and new flag.
    // In the cut file the beret is worn in slot 0 but its own group is never reached, so it stays
    // unowned. An unreadable slot becomes 0 rather than keeping its earlier 1. In the last case
    // the seventh group says 99 yet still unlocks entry 6: groups are matched by position, not by
    // identifier.
    const std::vector<Case> cases = {
        {"a count far beyond the catalogue",
         "1\n2\n3\n4\n2000000000\n1\nTrue\nFalse\n",
         {1, 2, 3, 4},
         false,
         "2000000000 clothes for a catalogue of 8"},
        {"a negative count", "1\n2\n3\n4\n-5\n", {1, 2, 3, 4}, false, "negative clothes count -5"},
        {"a file cut inside the groups",
         "7\n2\n3\n4\n8\n1\nTrue\nFalse\n2\nTrue",
         {7, 2, 3, 4},
         false,
         "but the file ends after"},
        {"flags that are no flags", "1\n2\n3\n4\n7\n1\nyes\nno\n", {1, 2, 3, 4}, false, "line 7"},
        {"slots that are no numbers", "hat\n2\n3\n4\n0\n", {0, 2, 3, 4}, false, "line 1"},
        {"an identifier against the catalogue",
         "1\n2\n3\n4\n7\n1\nTrue\nTrue\n2\nTrue\nTrue\n3\nTrue\nTrue\n4\nTrue\n"
         "True\n5\nFalse\nTrue\n6\nFalse\nTrue\n99\nTrue\nFalse\n",
         {1, 2, 3, 4},
         true,
         "stored as 99"},
    };
    for (const Case& c : cases) {
        // The log is emptied for each case so that a message from an earlier one cannot satisfy
        // the search below.
        Debug::ClearHistory();
        std::array<int32_t, 4> outfit{1, 2, 3, 4};
        std::vector<Clothes> catalogue(8);
        for (size_t i = 0; i < catalogue.size(); ++i)
            catalogue[i].saveID = static_cast<int32_t>(i) + 1;
        SaveReader reader("ClothesLibrary.sav", c.text);
        ReadClothesLibrary(reader, outfit, catalogue);
        EXPECT_EQ(outfit, c.outfit) << c.what;
        EXPECT_EQ(catalogue[6].isUnlocked, c.betOwned) << c.what;
        EXPECT_EQ(catalogue[6].saveID, 7) << c.what; // the catalogue keeps its identifiers
        const auto& log = Debug::History();
        EXPECT_TRUE(std::any_of(log.begin(), log.end(), [&](const std::string& l) {
            return l.find(c.logged) != std::string::npos;
        })) << c.what;
    }
}

TEST_F(ClothesLibraryTest, ACutFileKeepsTheGroupsBeforeTheCut) {
    std::array<int32_t, 4> outfit{};
    std::vector<Clothes> catalogue(3);
    // The count promises three groups, but the text ends after the second group's owned flag.
    // Values are applied as they are read, so that flag takes effect although its group is
    // incomplete.
    SaveReader reader("ClothesLibrary.sav", "1\n2\n3\n4\n3\n1\nTrue\nFalse\n2\nTrue\n");
    ReadClothesLibrary(reader, outfit, catalogue);
    EXPECT_TRUE(catalogue[0].isUnlocked);
    EXPECT_FALSE(catalogue[0].isNew);
    EXPECT_TRUE(catalogue[1].isUnlocked);
    EXPECT_TRUE(catalogue[1].isNew); // its new line was never written: kept
    EXPECT_FALSE(catalogue[2].isUnlocked);
}

} // namespace
} // namespace aisle

namespace aisle {
namespace {

class ClothesSaveStepTest : public WardrobeTest {};

TEST_F(ClothesSaveStepTest, TheGameSavesClothesThirdAndTheShopLastFromTheirOwnFlags) {
    const std::vector<std::string> names = SaveRegistry::Names();
    const auto at = [&](std::string_view name) {
        return std::find(names.begin(), names.end(), name) - names.begin();
    };
    // A name that is not registered gives names.size() as its position. Without these checks an
    // absent Shop.sav would still pass as coming after the clothes.
    ASSERT_LT(at("ClothesLibrary.sav"), static_cast<long>(names.size()));
    ASSERT_LT(at("Shop.sav"), static_cast<long>(names.size()));
    EXPECT_LT(at("MapData.sav"), at("ClothesLibrary.sav"));
    EXPECT_LT(at("ClothesLibrary.sav"), at("Shop.sav"));

    // In a store no library is registered: the process's copy is written, and only when marked.
    ClothesLibrary::activeClothes = {7, 2, 3, 4};
    // The fields are identifier, new, owned, while the file writes owned before new. So {1, false,
    // true} comes out as 1, True, False.
    ClothesLibrary::clothesSaves = {{1, false, true}, {7, true, true}};
    SaveRegistry::RunAll(false);
    EXPECT_FALSE(std::filesystem::exists(File("ClothesLibrary.sav")));
    ClothesLibrary::isNeedSave = true;
    SaveRegistry::RunAll(false);
    EXPECT_EQ(ReadText("ClothesLibrary.sav"), "7\n2\n3\n4\n2\n1\nTrue\nFalse\n7\nTrue\nTrue\n");
    EXPECT_FALSE(ClothesLibrary::isNeedSave);
    // The exit's forced save writes the shop's file without its flag.
    EXPECT_FALSE(std::filesystem::exists(File("Shop.sav")));
    // The forced run needs no flag, whereas the two unforced runs above left the shop's file
    // unwritten.
    SaveRegistry::RunAll(true);
    EXPECT_TRUE(std::filesystem::exists(File("Shop.sav")));
}

} // namespace
} // namespace aisle
