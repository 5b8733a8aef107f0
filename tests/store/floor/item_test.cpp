/*
 * Checks how a product settles into its placed pose, how its price reaches its tag, and how its
 * department is read from data. The pose test needs the transform set before the first frame,
 * because the corrections are added to whatever pose the product has then. The price tests call
 * SetPrice directly and compare the stored price with the label of a tag parented under the
 * product.
 */
#include "floor_fixture.h"
#include "store/floor/price_tag.h"

#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>

namespace aisle::test {
namespace {

class ItemTest : public FloorTest {};

// Measures the one turn that leads from a to b, so a single tolerance in degrees covers all axes.
float Angle(const glm::quat& a, const glm::quat& b) {
    return glm::degrees(glm::angle(glm::inverse(a) * b));
}

TEST_F(ItemTest, StartAppliesPlacementCorrectionsOnceAndTakesTheRestingPose) {
    // TestMilk: positionOffset (0, 0.1, 0), rotate (0, 30, 0), scale 1.5.
    GameObject* go = Scene::Instantiate(Template{"TestMilk"});
    ASSERT_NE(go, nullptr);
    go->transform().SetPosition({2, 1, 3});
    const glm::quat placed = Transform::EulerToQuat({0, 180, 0});
    go->transform().SetRotation(placed);
    Runtime::Get().Frame(Time::fixedDeltaTime);
    Runtime::Get().Frame(Time::fixedDeltaTime); // a second frame must not correct again

    auto* item = go->GetComponent<Item>();
    ExpectNear(go->transform().position(), {2, 1.1f, 3}, "position");
    // The correction is multiplied on the right, so it turns the product about its own axes after
    // placement: 180 and then 30 about y.
    EXPECT_NEAR(Angle(go->transform().rotation(), placed * Transform::EulerToQuat({0, 30, 0})), 0.0f, 0.01f);
    ExpectNear(go->transform().localScale(), glm::vec3(1.5f), "scale");
    ExpectNear(item->basePosition, {2, 1.1f, 3}, "basePosition");
    EXPECT_NEAR(Angle(item->baseRotation, go->transform().rotation()), 0.0f, 0.01f);
    ExpectNear(item->basePositionOffset, {0, 0.1f, 0}, "basePositionOffset");
}

TEST_F(ItemTest, SetPriceClampsAtZeroMakesEggsFreeAndShowsTheFinalPriceOnItsOwnTag) {
    struct Case {
        float price;
        bool isEasterEgg;
        float expected;
        const char* text;
    };
    // The text follows the final price, not the argument: -2 is raised to 0 and an egg's 3 becomes
    // 0, so both read "Free!".
    const Case cases[] = {
        {1.5f, false, 1.5f, "1.50$"},
        {-2.0f, false, 0.0f, "Free!"},
        {0.0f, false, 0.0f, "Free!"},
        {3.0f, true, 0.0f, "Free!"},
    };
    for (const Case& c : cases) {
        GameObject* go = Scene::Create("Product");
        auto* item = go->AddComponent<Item>();
        item->isEasterEgg = c.isEasterEgg;
        GameObject* tagObject = Scene::Instantiate(Template{"TestPriceTag"}, &go->transform());
        ASSERT_NE(tagObject, nullptr);
        auto* tag = tagObject->GetComponent<PriceTag>();
        // Read before SetPrice, so the later comparison would catch a recolouring by the 0.5
        // discount.
        const Color before = tag->priceMesh->material().GetColor("_BaseColor");

        item->SetPrice(c.price, 0.5f); // the discount argument changes nothing
        EXPECT_FLOAT_EQ(item->price, c.expected) << c.price;
        EXPECT_EQ(tag->priceMesh->label, c.text) << c.price;
        EXPECT_EQ(tag->priceMesh->material().GetColor("_BaseColor"), before)
            << "a product's own tag is never coloured";
    }
}

TEST_F(ItemTest, SetPriceWithoutATagOnlySetsThePrice) {
    auto* item = Scene::Create("Product")->AddComponent<Item>();
    item->SetPrice(4.25f, 1.0f);
    EXPECT_FLOAT_EQ(item->price, 4.25f);
}

TEST_F(ItemTest, GroupsReadFromNamesOrNumbers) {
    // Catalogue entries may give the department by name or by its fixed number.
    Json named = {{"itemGroup", "CLEANING"}};
    Json numbered = {{"itemGroup", 7}};
    for (const auto& [data, expected] :
         {std::pair{named, ITEMGROUP::CLEANING}, std::pair{numbered, ITEMGROUP::WINE}}) {
        auto* item = Scene::Create("Product")->AddComponent<Item>();
        LoadContext ctx;
        // Fills the product through its field table, so the conversion of both JSON forms is
        // tested and not a plain assignment.
        TypeOf<Item>().fields.ReadAll(item, data, ctx);
        EXPECT_EQ(item->group(), expected);
    }
}

} // namespace
} // namespace aisle::test
