// The shipped wardrobe catalogue as the map scene carries it: enough pieces
// in every slot and rarity, the default outfit first and owned, every piece
// a mesh of its own style on the avatar and an icon drawn from its data; and
// the generator's refusal of a broken catalogue.
#include "core/game_play.h"
#include "headless/map_paths.h"
#include "platform/object.h"
#include "platform/renderer.h"
#include "platform/scene.h"
#include "support/shipped_game.h"
#include "support/temp_folder.h"
#include "wardrobe/clothes_library.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <sys/wait.h>

namespace aisle {
namespace {

// Checks the wardrobe data at both ends: as objects in the loaded map, and as the JSON file the
// Python tools read. The fixture tests boot a game on the world map and read the library through
// the GamePlay global, so nothing in it may be touched before SetUp has loaded that map. The last
// test needs no game: it edits copies of the JSON in a temporary folder and runs the loader on
// them in a child process. Root ties the two together by taking the folder above the assets as the
// base for both the catalogue and the tools.
std::string Root() {
    return std::filesystem::path(AISLE_ASSETS_DIR).parent_path().string();
}

class ClothesCatalogueTest : public ::testing::Test {
  protected:
    // A fatal failure here keeps the test body from running, which is why Library() can
    // dereference the global without a check of its own.
    void SetUp() override {
        game_.emplace("aisle_catalogue_", 5);
        ASSERT_TRUE(game_->driver().Load(GamePlay::kWorldMap));
        game_->driver().Frames(2);
        ASSERT_NE(GamePlay::clothesLibrary.get(), nullptr);
    }
    static const ClothesLibrary& Library() { return *GamePlay::clothesLibrary; }
    std::optional<test::ShippedGame> game_;
};

TEST_F(ClothesCatalogueTest, EverySlotHasPiecesOfEveryRarityAndTheDefaultOutfitComesFirst) {
    const std::vector<Clothes>& all = Library().clothes;
    ASSERT_GE(all.size(), 60u);
    // The braces zero the whole table, so a slot and rarity pair that no piece fills stays at 0
    // and fails below. A piece for two slots is counted once, under its Category().
    std::array<std::array<int, kRarityCount>, kClothesSlotCount> counts{};
    std::set<std::string> names;
    int twoSlot = 0, layered = 0;
    for (const Clothes& c : all) {
        ASSERT_FALSE(c.clothesType.empty()) << c.clothesName;
        ++counts[static_cast<size_t>(c.Category())][static_cast<size_t>(c.rarity)];
        EXPECT_TRUE(names.insert(c.clothesName).second) << c.clothesName << " twice";
        twoSlot += c.clothesType.size() > 1;
        layered += c.isLayered;
    }
    for (size_t slot = 0; slot < kClothesSlotCount; ++slot)
        for (size_t rarity = 0; rarity < kRarityCount; ++rarity)
            EXPECT_GT(counts[slot][rarity], 0) << "slot " << slot << " rarity " << rarity;
    EXPECT_GE(twoSlot, 2);
    EXPECT_GE(layered, 2);
    // Position, slot and save number go together: entry 0 is slot 0 with saveID 1, entry 1 is slot
    // 1 with saveID 2. Putting a new piece among these first entries breaks the match.
    for (size_t i = 0; i < kClothesSlotCount; ++i) {
        EXPECT_EQ(static_cast<size_t>(all[i].Category()), i);
        EXPECT_TRUE(all[i].isUnlocked);
        EXPECT_EQ(all[i].saveID, static_cast<int32_t>(i + 1));
    }
    // The default outfit is worn on a new player's first map.
    for (size_t slot = 0; slot < kClothesSlotCount; ++slot)
        EXPECT_EQ(ClothesLibrary::activeClothes[slot], static_cast<int32_t>(slot + 1));
}

TEST_F(ClothesCatalogueTest, EveryPieceIsAGarmentMeshOnTheAvatarWithAnIconOfItsStyleAndColour) {
    const GameObject* model = Scene::Find(map_paths::kAvatarModel);
    ASSERT_NE(model, nullptr);
    std::set<const GameObject*> seen;
    // The loop variable has to stay a reference: the worn check below subtracts the vector's start
    // from its address to get the piece's index.
    for (const Clothes& c : Library().clothes) {
        SCOPED_TRACE(c.clothesName);
        ASSERT_EQ(c.itemObject.size(), 1u);
        const GameObject* piece = c.itemObject[0].get();
        ASSERT_NE(piece, nullptr);
        EXPECT_EQ(&piece->transform().parent()->gameObject(), model);
        EXPECT_TRUE(seen.insert(piece).second) << "shares its object";
        const MeshRenderer* mesh = piece->GetComponent<MeshRenderer>();
        ASSERT_NE(mesh, nullptr);
        // The range check relies on the garment shapes standing together in the enum, from HairBob
        // to ShoesLoafers; one added outside those ends would fail here.
        EXPECT_GE(mesh->shape, MeshShape::HairBob);
        EXPECT_LE(mesh->shape, MeshShape::ShoesLoafers);
        const std::string style = EnumNames<MeshShape>::names[static_cast<size_t>(mesh->shape)];
        std::string rarity(EnumNames<ITEMRARITY>::names[static_cast<size_t>(c.rarity)]);
        for (char& ch : rarity)
            ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test. Names reading HairBob and MASS need an icon beginning garment_HairBob_mass_;
        // whatever follows is not compared.
        EXPECT_EQ(c.itemIco.rfind("garment_" + style + "_" + rarity + "_", 0), 0u) << c.itemIco;
        ASSERT_FALSE(mesh->materials.empty());
        EXPECT_EQ(mesh->materials[0].color, c.color) << "the mesh wears the colour the icon shows";
        // Worn or not, the shown pieces are exactly the outfit's.
        const bool worn = Library().clothesSlots[static_cast<size_t>(c.Category())].isFull &&
                          Library().clothesSlots[static_cast<size_t>(c.Category())].clothes ==
                              static_cast<int32_t>(&c - Library().clothes.data());
        // A slot holds an index into the library, while activeClothes holds save numbers: the
        // first piece is 0 here and 1 there. A slot that is not full counts as wearing nothing,
        // whatever index it holds.
        EXPECT_EQ(piece->activeSelf(), worn);
    }
    for (const Ref<GameObject>* under : {&Library().bra, &Library().penties, &Library().defaultBodyLayer})
        ASSERT_NE(under->get(), nullptr);
}

TEST(ClothesCatalogueFile, TheGeneratorRefusesABrokenCatalogueAndSaysWhy) {
    if (std::system("python3 --version > /dev/null 2>&1") != 0) GTEST_SKIP() << "python3 is not installed";
    const TempFolder folder("aisle_catalogue_broken_");
    const std::filesystem::path& dir = folder.path();
    // If the file cannot be read, the text stays empty and the first case stops at its search
    // assertion.
    std::ifstream in(Root() + "/assets/maps/Clothes.catalogue.json");
    std::stringstream whole;
    whole << in.rdbuf();
    const std::string good = whole.str();
    struct Case {
        const char* name;
        std::string from, to; // the first change made to the shipped catalogue
        const char* says;
    };
    const Case cases[] = {
        {"a piece named twice", "\"Honey Blonde Waves\"", "\"Chestnut Bob\"", "Chestnut Bob is listed twice"},
        {"a slot that does not exist", "\"slots\": [\"FOOTS\"], \"rarity\": \"MASS\"",
         "\"slots\": [\"HANDS\"], \"rarity\": \"MASS\"", "slots ['HANDS']"},
        {"a rarity that does not exist", "\"rarity\": \"BRAND\"", "\"rarity\": \"RARE\"", "rarity RARE"},
        {"the default outfit out of order", "\"Chestnut Bob\", \"style\": \"HairBob\", \"slots\": [\"HEAD\"]",
         "\"Chestnut Bob\", \"style\": \"HairBob\", \"slots\": [\"BODY\"]", "must be a HEAD piece"},
        {"a piece without its style", "\"style\": \"HairLong\", ", "", "every piece needs name, style"},
        {"not JSON at all", "{", "", "is not valid JSON"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts again from the shipped text, so edits never add up and a refusal comes
        // from that case's change alone.
        std::string text = good;
        const size_t at = text.find(c.from);
        ASSERT_NE(at, std::string::npos);
        text.replace(at, c.from.size(), c.to);
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before Python opens it.
        std::ofstream(dir / "catalogue.json") << text;
        const std::string command =
            "python3 -c \"import sys; sys.path.insert(0, '" + Root() +
            "/tools'); import mapgen_clothes; mapgen_clothes.load_catalogue(sys.argv[1])\" " +
            (dir / "catalogue.json").string() + " 2> " + (dir / "err.txt").string();
        const int status = std::system(command.c_str());
        // The value from system() is an encoded wait status, so the exit code has to be unpacked.
        // An uncaught Python exception ends with 1.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status;
        std::ifstream err(dir / "err.txt");
        std::stringstream said;
        said << err.rdbuf();
        // A failed import would exit with 1 as well, so only the expected words in the error
        // output show that the intended check refused the file.
        EXPECT_NE(said.str().find(c.says), std::string::npos) << said.str();
    }
}

} // namespace
} // namespace aisle
