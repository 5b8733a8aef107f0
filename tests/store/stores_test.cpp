// The five stores side by side, each as it ships: it loads cleanly, fills
// the racks of its open lines and none behind the barrier, holds enough of
// every product its messages ask for, keeps its barrier where its locked
// lines begin and moves it with each upgrade, closes its hall round the
// shopper, and is what its description generates.
#include "core/game_play.h"
#include "headless/driver.h"
#include "headless/store_paths.h"
#include "platform/log.h"
#include "platform/renderer.h"
#include "platform/scene.h"
#include "store/floor/category_path.h"
#include "store/floor/item.h"
#include "store/floor/rack.h"
#include "store/floor/rack_closing.h"
#include "store/floor/shelf_short.h"
#include "store/shopper/buy_list.h"
#include "store/shopper/message.h"
#include "store/shopper/messenger.h"
#include "support/shipped_game.h"

#include <glm/common.hpp>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace aisle {
namespace {

// Runs one set of checks over each row of kStores, loading the scene in a game of its own and
// comparing racks, offer, barrier and hall with the tables in GamePlay. The fixture tells open
// racks from locked ones by position along the aisle and counts stock by matching items to
// shelves, so the checks do not rely on the store's own bookkeeping for either. The upgrade count
// in GamePlay has to be set before a store is loaded, and objects found in a scene have to be
// looked up again after the next load. The remaining tests need no running game: they run the
// generator script on broken descriptions and compare the description files with each other.
struct StoreCase {
    const char* scene;
    int id; // its index in GamePlay::LevelNames
};

// The ids follow the order of GamePlay::LevelNames and not the number in the scene's name, which
// is why Level3 comes last with id 4.
constexpr StoreCase kStores[] = {{"Level6", 0}, {"Level7", 1}, {"Level8", 2}, {"Level9", 3}, {"Level3", 4}};

// Takes the parent of the assets folder, so /x/assets gives /x. The configured path must not end
// in a slash, or parent_path would strip just that and return the assets folder itself.
std::string Root() {
    return std::filesystem::path(AISLE_ASSETS_DIR).parent_path().string();
}

// Parses with exceptions turned off: a missing or malformed file gives a discarded value, which
// callers have to test for before they index into it.
nlohmann::json Description(const std::string& scene) {
    std::ifstream in(Root() + "/assets/stores/" + scene + ".store.json");
    return nlohmann::json::parse(in, nullptr, false);
}

class StoresTest : public ::testing::TestWithParam<StoreCase> {
  protected:
    void SetUp() override {
        game_.emplace("aisle_stores_", 11);
        driver_ = &game_->driver();
    }
    // The driver belongs to the game, so the pointer is dropped before the game is destroyed.
    void TearDown() override {
        driver_ = nullptr;
        game_.reset();
    }

    void LoadStore() {
        ASSERT_TRUE(driver_->Load(GetParam().scene));
        driver_->Frames(3);
    }
    // Searches the current scene on each call. The reference is good for the loaded store alone,
    // so a test that loads again must call this again.
    const CategoryPath& Path() const { return *Scene::FindObjectOfType<CategoryPath>(); }

    // Every rack of the scene, closing racks included, once each.
    static std::vector<Rack*> Racks() {
        std::vector<Rack*> racks;
        Scene::FindObjectsOfType(racks, true);
        std::vector<RackClosing*> closing;
        Scene::FindObjectsOfType(closing, true);
        // A closing rack is added just when the first search did not return it, so the list has no
        // duplicates whether or not a search for Rack also finds its derived type.
        for (RackClosing* rack : closing)
            if (std::find(racks.begin(), racks.end(), rack) == racks.end()) racks.push_back(rack);
        return racks;
    }
    // The pieces the rack's shelves hold, by product name; `name` empty counts all.
    static int Pieces(const Rack& rack, const std::string& name = {}) {
        std::vector<Item*> items;
        Scene::FindObjectsOfType(items);
        int count = 0;
        for (const Item* item : items) {
            // Counts stock still on a shelf: pieces without a shelf and pieces already in the cart
            // are passed over.
            if (!item->shelf || item->inCart || (!name.empty() && item->itemName != name)) continue;
            // Shelves are compared by identity. The item's shelf is known to be set here, so an
            // empty slot in the rack's list can't match.
            for (const Ref<ShelfShort>& shelf : rack.shelves)
                if (shelf.get() == item->shelf.get()) ++count;
        }
        return count;
    }
    // Judges by position along x. The margin of 1 takes in racks standing slightly past the last
    // open point: with that point at x = 10, a rack at 10.5 is open and one at 11 is locked.
    bool IsOpen(const Rack& rack) const {
        return rack.transform().position().x < Path().GetMaxPosition().x + 1.0f;
    }
    // A set, so a product offered by several racks counts once; entries without an item are
    // skipped.
    static std::set<std::string> OfferNames() {
        std::set<std::string> names;
        for (const LevelItem& entry : GamePlay::buyList->GetOffer())
            if (entry.item) names.insert(entry.item->itemName);
        return names;
    }

    // Optional, so that SetUp can build a fresh game for a test and TearDown can destroy it at a
    // chosen moment.
    std::optional<test::ShippedGame> game_;
    Driver* driver_ = nullptr;
};

TEST_P(StoresTest, LoadsCleanlyAndFillsEveryOpenRackAndNoLockedOne) {
    const StoreCase store = GetParam();
    LoadStore();
    // Whatever was logged during the load is a failure, and the lines are reported one by one
    // instead of stopping at the first.
    for (const std::string& line : Debug::History())
        ADD_FAILURE() << "unexpected log line: " << line;
    // Fatal, because with a wrong index the checks below would use another store's limits.
    ASSERT_EQ(GamePlay::LevelNames[store.id], store.scene);
    const CategoryPath& path = Path();
    EXPECT_EQ(path.LevelID, store.id);
    // No upgrade has been bought yet, so the lines still to be unlocked are missing from the
    // count: seven waypoints with one upgrade to come would give 6.
    EXPECT_EQ(path.GetMaxID(),
              static_cast<int32_t>(path.waypoints.size()) - GamePlay::maxLevelUpgrade[store.id]);

    int open = 0, locked = 0;
    for (const Rack* rack : Racks()) {
        if (IsOpen(*rack)) {
            ++open;
            EXPECT_GT(Pieces(*rack), 0) << rack->gameObject().name << " stands open and empty";
        } else {
            ++locked;
            EXPECT_EQ(Pieces(*rack), 0) << rack->gameObject().name << " is filled behind the barrier";
        }
    }
    // Both kinds must occur, or the loop above would have passed without testing one of its
    // branches.
    EXPECT_GT(open, 0);
    EXPECT_GT(locked, 0);
    EXPECT_FALSE(GamePlay::buyList->GetOffer().empty());
}

TEST_P(StoresTest, EveryMessageAsksForWhatTheOpenRacksHoldEnoughOf) {
    LoadStore();
    const Messenger* messenger = Scene::FindObjectOfType<Messenger>(true);
    ASSERT_NE(messenger, nullptr);
    // Keeps the loop below from passing on an empty or nearly empty list of packs.
    ASSERT_GE(messenger->messagePack.size(), 6u);
    const auto& offer = GamePlay::buyList->GetOffer();
    for (size_t p = 0; p < messenger->messagePack.size(); ++p) {
        const auto& messages = messenger->messagePack[p].messagesData;
        EXPECT_GE(messages.size(), 1u) << "pack " << p;
        EXPECT_LE(messages.size(), 3u) << "pack " << p;
        for (const MessageData& message : messages) {
            EXPECT_FALSE(message.items.empty()) << message.senderName;
            for (const Ref<Item>& wanted : message.items) {
                ASSERT_TRUE(wanted) << message.senderName << " names a product the catalogue lacks";
                // A list asks for 3 to 5 pieces of a product, 2 of a big one.
                const int most = wanted->isBig ? 2 : 5;
                // Matches by product name, so the message and the offer need not point to the same
                // Item object. The first entry of that name is the one judged.
                const auto entry = std::find_if(offer.begin(), offer.end(), [&](const LevelItem& e) {
                    return e.item && e.item->itemName == wanted->itemName;
                });
                // Fatal, since the entry is dereferenced right after.
                ASSERT_NE(entry, offer.end()) << message.senderName << " asks for " << wanted->itemName
                                              << ", which no open rack offers";
                ASSERT_TRUE(entry->rack);
                EXPECT_TRUE(IsOpen(*entry->rack)) << wanted->itemName;
                // Counts this product on this one rack, so stock elsewhere does not help: an
                // ordinary product needs at least 5 pieces here and a big one 2.
                EXPECT_GE(Pieces(*entry->rack, wanted->itemName), most)
                    << message.senderName << " may ask for " << most << " of " << wanted->itemName;
            }
        }
    }
}

TEST_P(StoresTest, TheBarrierStandsBeforeTheLockedLinesAndMovesWithEachUpgrade) {
    const StoreCase store = GetParam();
    const int most = GamePlay::maxLevelUpgrade[store.id];
    // With at least one upgrade to buy, the loop meets the barrier both standing and gone.
    ASSERT_GE(most, 1);
    size_t offered = 0;
    for (int upgrades = 0; upgrades <= most; ++upgrades) {
        // Set before the load, because the store has to come up with this many lines already
        // unlocked.
        GamePlay::LevelUpgrades[store.id] = upgrades;
        LoadStore();
        const CategoryPath& path = Path();
        const int lines = static_cast<int>(path.waypoints.size());
        // Upgrades not yet bought are lines still shut. With 7 lines and 2 upgrades in all, the
        // passes expect 5, 6 and 7 open lines.
        const int open = lines - (most - upgrades);
        EXPECT_EQ(path.GetMaxID(), open) << upgrades << " upgrades";
        const GameObject* barrier = Scene::Find(store_paths::kBarrier);
        ASSERT_NE(barrier, nullptr);
        if (upgrades < most) {
            EXPECT_TRUE(barrier->activeSelf()) << upgrades << " upgrades";
            // Waypoints count from zero, so open - 1 is the last open line; with 5 open lines the
            // barrier shares its x with waypoints[4].
            EXPECT_FLOAT_EQ(barrier->transform().position().x, path.waypoints[open - 1]->position().x)
                << upgrades << " upgrades";
        } else {
            EXPECT_FALSE(barrier->activeSelf()) << "every line is open";
        }
        // Each upgrade opens a line whose racks offer more products.
        const size_t now = OfferNames().size();
        // Strictly more than on the pass before. The first pass compares with 0 and so just asks
        // for an offer that is not empty.
        EXPECT_GT(now, offered) << upgrades << " upgrades";
        offered = now;
    }
    // A store with every line open takes no further upgrade.
    GamePlay::UpgradeShop();
    EXPECT_EQ(GamePlay::LevelUpgrades[store.id], most);
}

// A store is a closed hall: its ceiling and walls stand round every rack
// and the shopper's whole walk, so no view from the aisle or a line shows sky.
TEST_P(StoresTest, TheHallClosesAboveAndAroundEveryRackAndTheShoppersWalk) {
    LoadStore();
    // Starts inside out, so the first point included replaces both corners.
    glm::vec3 low(1e9f), high(-1e9f);
    const auto include = [&](const glm::vec3& p) {
        low = glm::min(low, p);
        high = glm::max(high, p);
    };
    for (const Rack* rack : Racks()) {
        const glm::vec3 at = rack->transform().position();
        include(at +
                glm::vec3(-0.25f, 0.0f, -0.75f)); // a rack's shelves reach 0.75 either way along its line
        // Two opposite corners are enough for an upright box. A rack at (10, 0, 4) stretches the
        // bounds to cover x 9.75 to 10.25, y 0 to 2.1 and z 3.25 to 4.75.
        include(at + glm::vec3(0.25f, 2.1f, 0.75f));
    }
    const GameObject* shopper = Scene::Find(store_paths::kShopper);
    ASSERT_NE(shopper, nullptr);
    include(shopper->transform().position());
    for (const Ref<Transform>& point : Path().waypoints)
        include(point->position() + glm::vec3(-1.0f, 0.0f, 0.0f)); // the shopper walks the aisle at x - 1

    // The box a generated piece of the hall fills, from its mesh.
    const auto box = [](const char* name, glm::vec3& from, glm::vec3& to) {
        const GameObject* part = Scene::Find(name);
        // On failure the two corners keep the values of the piece measured before, so the result
        // has to be asserted before they are read.
        if (!part) return false;
        const MeshRenderer* mesh = part->GetComponent<MeshRenderer>();
        if (!mesh) return false;
        // Treats the position as the middle of the mesh and ignores rotation and scale: a size of
        // 4 at x = 10 fills 8 to 12.
        const glm::vec3 half = 0.5f * mesh->size, at = part->transform().position();
        from = at - half;
        to = at + half;
        return true;
    };
    glm::vec3 from, to;
    ASSERT_TRUE(box("Ceiling", from, to));
    // The underside of the ceiling is compared with the highest point gathered, and the four
    // checks after it make sure it covers the whole floor area in x and z.
    EXPECT_GT(from.y, high.y) << "the ceiling hangs over the racks";
    EXPECT_LE(from.x, low.x);
    EXPECT_GE(to.x, high.x);
    EXPECT_LE(from.z, low.z);
    EXPECT_GE(to.z, high.z);
    // For a wall it is the inner face that counts: the near and front walls must end before the
    // low corner, the far and back walls must begin beyond the high one.
    ASSERT_TRUE(box("NearWall", from, to));
    EXPECT_LE(to.x, low.x);
    ASSERT_TRUE(box("FarWall", from, to));
    EXPECT_GE(from.x, high.x);
    ASSERT_TRUE(box("FrontWall", from, to));
    EXPECT_LE(to.z, low.z);
    ASSERT_TRUE(box("BackWall", from, to));
    EXPECT_GE(from.z, high.z);
    // The corners still hold the back wall here, so its top is the one compared with the top of
    // the racks.
    EXPECT_GT(to.y, high.y) << "the walls reach up to the ceiling";
}

TEST_P(StoresTest, TheSceneIsWhatItsDescriptionGenerates) {
    const StoreCase store = GetParam();
    const nlohmann::json desc = Description(store.scene);
    ASSERT_FALSE(desc.is_discarded());
    // These fields are compared with the game's own tables, so a level id or a number of locked
    // lines changed on one side alone shows up even where python3 is missing.
    EXPECT_EQ(desc["scene"], store.scene);
    EXPECT_EQ(desc["levelId"], store.id);
    EXPECT_EQ(desc["lockedCategories"], GamePlay::maxLevelUpgrade[store.id]);
    if (std::system("python3 --version > /dev/null 2>&1") != 0) GTEST_SKIP() << "python3 is not installed";
    const std::string scene = store.scene;
    const std::string command = "python3 " + Root() + "/tools/storegen.py --check " + Root() +
                                "/assets/stores/" + scene + ".store.json " + Root() + "/assets/scenes/" +
                                scene + ".json " + Root() + "/src/headless/store_paths.h";
    // A status of zero is the pass; the command is printed otherwise, so it can be run by hand.
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
}

// The scene name becomes the end of the test's name, so it must be unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(EveryStore, StoresTest, ::testing::ValuesIn(kStores),
                         [](const ::testing::TestParamInfo<StoreCase>& info) { return info.param.scene; });

// A description a player could not finish is refused, saying why, and no
// scene is written for it.
TEST(StoreGeneratorTest, RefusesAStoreAPlayerCouldNotFinishAndSaysWhy) {
    if (std::system("python3 --version > /dev/null 2>&1") != 0) GTEST_SKIP() << "python3 is not installed";
    // A folder of this process's own: other builds' suites may run beside it.
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("aisle_storegen_broken_" + std::to_string(getpid()));
    // Process ids come round again, so a folder left by an earlier run is removed first.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    std::ifstream in(Root() + "/assets/stores/Level6.store.json");
    // The extra parentheses round the first iterator keep the line from being read as a function
    // declaration.
    const std::string good((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    struct Case {
        const char* name;
        std::string from, to; // the change made to the shipped description
        const char* says;
    };
    // The search texts are pieces of the shipped Level6 description, spacing included, so editing
    // that file can mean editing these rows. The last text of a row is a part of the message the
    // generator has to print.
    const Case cases[] = {
        {"a message for a closing rack's product, three pieces to a rack", "\"items\": [\"milk\", \"apples\"",
         "\"items\": [\"lemons\", \"apples\"", "asks for 'lemons', which no open rack holds enough of"},
        {"a message for a product behind the barrier", "\"items\": [\"milk\", \"apples\"",
         "\"items\": [\"toothpaste\", \"apples\"",
         "asks for 'toothpaste', which no open rack holds enough of"},
        {"every line locked", "\"lockedCategories\": 1", "\"lockedCategories\": 7", "leaves no open line"},
        {"a rack of a product the catalogue lacks", "\"racks\": [\"apples\"", "\"racks\": [\"kumquats\"",
         "names 'kumquats', which the catalogue lacks"},
        {"a second cash box", "{ \"name\": \"Dairy\",", "{ \"name\": \"Dairy\", \"cashBox\": true,",
         "exactly one line with the cash box"},
        {"a look section the hall does not have", "\"rack\": \"#e9edf2\"",
         "\"rack\": \"#e9edf2\", \"skybox\": {}", "look has no section 'skybox'"},
        {"a product of no known kind", "\"kind\": \"fruit\"", "\"kind\": \"blob\"",
         "unknown product kind 'blob'"},
        {"an egg named after no egg piece of the catalogue", "\"name\": \"Speckled Egg Sun Hat\"",
         "\"name\": \"Speckled Egg Hat\"", "is no egg piece of the clothes catalogue"},
        {"no egg on any rack", ", \"egg_sunhat\"", "", "no egg hides on a closing rack of an open line"},
        {"an egg a closing rack offers to the list", "{ \"closing\": [\"lemons\"",
         "{ \"closing\": [\"egg_sunhat\", \"lemons\"", "offers egg 'egg_sunhat' to the list"},
        {"not JSON at all", "{", "", "not valid JSON"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts from the intact text again, so the changes of different cases do not add up.
        std::string text = good;
        const size_t at = text.find(c.from);
        // A fragment that is no longer in the description stops the test here, before replace
        // would throw on the missing position.
        ASSERT_NE(at, std::string::npos) << c.from;
        text.replace(at, c.from.size(), c.to);
        // The temporary stream closes at the end of this statement, so the file is complete before
        // the generator reads it.
        std::ofstream(dir / "store.json") << text;
        const std::string command = "python3 " + Root() + "/tools/storegen.py " +
                                    (dir / "store.json").string() + " " + (dir / "scene.json").string() +
                                    " 2> " + (dir / "err.txt").string();
        const int status = std::system(command.c_str());
        // std::system returns a wait status and not the exit code, so it has to be unpacked. An
        // uncaught Python exception also exits with 1, which is why the message is checked as
        // well.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status;
        std::ifstream err(dir / "err.txt");
        const std::string said((std::istreambuf_iterator<char>(err)), std::istreambuf_iterator<char>());
        EXPECT_NE(said.find(c.says), std::string::npos) << said;
        // The folder began empty and is shared by the cases, so a scene written by one of them
        // would be seen by those after it too.
        EXPECT_FALSE(std::filesystem::exists(dir / "scene.json"))
            << "nothing is written for a broken description";
    }
    std::filesystem::remove_all(dir);
}

// What sets the stores apart: their own catalogues, senders and sizes.
TEST(StoreDescriptionsTest, EachStoreIsAPlaceOfItsOwn) {
    std::set<std::string> products;
    // Maps a sender to the first store found using the name.
    std::map<std::string, std::string> senderStore;
    std::set<std::pair<size_t, size_t>> sizes; // (lines, racks)
    for (const StoreCase& store : kStores) {
        const nlohmann::json desc = Description(store.scene);
        ASSERT_FALSE(desc.is_discarded()) << store.scene;
        for (const auto& [id, product] : desc["products"].items()) {
            products.insert(product["name"].get<std::string>());
            const std::string art = product["art"].get<std::string>();
            // Lowercase hexadecimal digits alone: 1f34e passes and 1F34E does not. The empty
            // string is ruled out separately, because the search finds no bad character in it.
            EXPECT_TRUE(!art.empty() && art.find_first_not_of("0123456789abcdef") == std::string::npos)
                << store.scene << " " << id << ": art '" << art << "' is no lowercase code point";
        }
        // Gathered per store first, so a sender who writes several messages in one store is not
        // taken for a clash.
        std::set<std::string> senders;
        for (const auto& pack : desc["messagePacks"])
            for (const auto& message : pack)
                senders.insert(message["sender"].get<std::string>());
        for (const std::string& sender : senders) {
            // emplace leaves an existing entry alone, so on a clash the iterator still names the
            // store that had the sender first.
            const auto [it, fresh] = senderStore.emplace(sender, store.scene);
            EXPECT_TRUE(fresh) << sender << " writes in both " << it->second << " and " << store.scene;
        }
        size_t racks = 0;
        for (const auto& line : desc["categories"])
            racks += line["racks"].size();
        // Stores with the same number of lines and the same number of racks fall together in the
        // set, which then ends up smaller than the list of stores.
        sizes.insert({desc["categories"].size(), racks});
    }
    // Counts distinct names over the five stores together, so a product sold in two of them adds
    // one.
    EXPECT_GE(products.size(), 120u);
    EXPECT_EQ(sizes.size(), std::size(kStores)) << "two stores share a size";
}

} // namespace
} // namespace aisle
