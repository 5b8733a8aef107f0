// Numbers in scene data are checked against their field's type: a value the
// field cannot hold is logged and skipped, never converted out of range.
#include "engine/runtime.h"
#include "platform/log.h"
#include "platform/physics.h"
#include "platform/reflect_codecs.h"
#include "platform/scene.h"
#include "store/floor/item.h"
#include "store/shopper/buy_list.h"
#include "support/fixture_world.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <string>

namespace aisle {
namespace {

TEST(FieldRangeTest, NumbersConvertOnlyWhenTheTypeHoldsThem) {
    struct Case {
        const char* json;
        std::optional<int32_t> asInt;
        std::optional<uint8_t> asByte;
        std::optional<float> asFloat;
    };
    // The fraction is cut off before the range is judged: 2147483647.5 becomes the largest int32_t
    // and passes, 255.9 still fits a byte as 255, but 2147483648.0 fails. The limits appear with
    // and without a fraction because the parser stores those as different kinds of number. The
    // last row is the largest unsigned 64-bit value, which would turn into -1 if it were read as
    // signed.
    const Case cases[] = {
        {"7", 7, 7, 7.0f},
        {"-3", -3, std::nullopt, -3.0f},
        {"2.9", 2, 2, 2.9f},
        {"-0.5", 0, 0, -0.5f}, // cut toward zero lands on 0 for both
        {"2147483647", std::numeric_limits<int32_t>::max(), std::nullopt, 2147483647.0f},
        {"2147483648", std::nullopt, std::nullopt, 2147483648.0f},
        {"-2147483648", std::numeric_limits<int32_t>::min(), std::nullopt, -2147483648.0f},
        {"-2147483649", std::nullopt, std::nullopt, -2147483649.0f},
        {"2147483647.5", std::numeric_limits<int32_t>::max(), std::nullopt, 2147483647.5f},
        {"2147483648.0", std::nullopt, std::nullopt, 2147483648.0f},
        {"-2147483648.9", std::numeric_limits<int32_t>::min(), std::nullopt, -2147483648.9f},
        {"-2147483649.0", std::nullopt, std::nullopt, -2147483649.0f},
        {"255.9", 255, 255, 255.9f},
        {"256", 256, std::nullopt, 256.0f},
        {"1e30", std::nullopt, std::nullopt, 1e30f},
        {"-1e30", std::nullopt, std::nullopt, -1e30f},
        {"1e300", std::nullopt, std::nullopt, std::nullopt},
        {"18446744073709551615", std::nullopt, std::nullopt, 18446744073709551615.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        const Json j = Json::parse(c.json);
        EXPECT_EQ(NumberAs<int32_t>(j), c.asInt);
        EXPECT_EQ(NumberAs<uint8_t>(j), c.asByte);
        EXPECT_EQ(NumberAs<float>(j), c.asFloat);
    }
}

class FieldRangeSceneTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // An ofstream does not create folders, so without this the test's scene file would
        // silently not be written.
        std::filesystem::create_directories(root_ / "scenes");
        world_.emplace();
        // The temporary folder goes in front and the roots the fixture world set up are kept
        // behind it, so the test's scene can be found and the usual assets still are. The world
        // must exist before its roots are read.
        std::vector<std::filesystem::path> roots{root_};
        for (const auto& r : Runtime::Get().assetRoots())
            roots.push_back(r);
        Runtime::Get().SetAssetRoots(roots);
        // Cleared last, so that nothing logged while the world was set up can satisfy a check.
        Debug::ClearHistory();
    }
    void TearDown() override { world_.reset(); }
    // Looks for the field's name anywhere in a line and the value in its fixed ending. "price" is
    // also found in a line about priceMultiply, so it is the value that tells the two apart: "
    // value 1e+30 is" does not match a line that says 1e+300.
    static bool Logged(std::string_view field, std::string_view value) {
        const std::string tail = " value " + std::string(value) + " is out of range for its type; skipped";
        const auto& h = Debug::History();
        return std::any_of(h.begin(), h.end(), [&](const std::string& l) {
            return l.find(field) != std::string::npos && l.ends_with(tail);
        });
    }
    // The order of these members matters: root_ is initialized from folder_, and world_, declared
    // last, is gone before the folder is.
    TempFolder folder_{"aisle_field_range_"};
    std::filesystem::path root_ = folder_.path();
    std::optional<test::FixtureWorld> world_;
};

TEST_F(FieldRangeSceneTest, AValueOutOfItsFieldsRangeIsLoggedAndTheFieldKeepsItsDefault) {
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the scene is loaded. 1e30 is too large for a whole number and 1e300 even for a float.
    std::ofstream(root_ / "scenes" / "Range.json") << R"({ "objects": [
      { "name": "List", "components": [ { "type": "BuyList", "priceMultiply": 1e30 } ] },
      { "name": "Egg", "components": [ { "type": "Item", "itemName": "Egg", "price": 1e300 } ] },
      { "name": "Box", "components": [ { "type": "BoxCollider", "size": [2, 1e300, 2] } ] } ] })";
    // Loading must succeed although three fields hold bad values: a bad number costs its field,
    // not the object or the scene.
    ASSERT_TRUE(Runtime::Get().LoadNow("Range"));
    const BuyList* list = Scene::FindObjectOfType<BuyList>();
    const Item* egg = Scene::FindObjectOfType<Item>();
    ASSERT_TRUE(list && egg);
    EXPECT_EQ(list->priceMultiply, 1);
    // Compared with a freshly made Item, so the check keeps holding when the default price
    // changes.
    EXPECT_EQ(egg->price, Item{}.price);
    EXPECT_TRUE(Logged("priceMultiply", "1e+30"));
    EXPECT_TRUE(Logged("price", "1e+300"));
    // A vector takes all its numbers or none.
    const BoxCollider* box = Scene::FindObjectOfType<BoxCollider>();
    ASSERT_TRUE(box);
    // The two 2s in the scene's size would fit, yet neither may be taken over, or the box would
    // end up partly sized.
    EXPECT_EQ(box->size(), glm::vec3(1.0f));
    EXPECT_TRUE(Logged("size", "1e+300"));
}

} // namespace
} // namespace aisle
