/*
 * Checks what PriceTag::SetPrice writes for a price and a discount factor. The text is their
 * product with two decimals, or Free! at zero and below, and the colour changes only for a factor
 * under 1. A tag may show both on one mesh or have a separate label for the text.
 */
#include "floor_fixture.h"
#include "store/floor/price_tag.h"

namespace aisle::test {
namespace {

class PriceTagTest : public FloorTest {
  protected:
    // Returns null when the template gives no object, and leaves the assertion to the test.
    PriceTag* MakeTag() {
        GameObject* go = Scene::Instantiate(Template{"TestPriceTag"});
        return go ? go->GetComponent<PriceTag>() : nullptr;
    }
};

TEST_F(PriceTagTest, ShowsTheDiscountedAmountWithTwoDecimalsOrFree) {
    struct Case {
        float price, discont;
        const char* text;
        bool coloured;
    };
    // The colour follows the factor, not the amount: 3 x 0 is free yet coloured, 0 x 1 is free and
    // plain, and 1 x 1.2 rises to 1.20$ uncoloured.
    const Case cases[] = {
        {1.49f, 1.0f, "1.49$", false},      {2.4f, 0.75f, "1.80$", true}, {10.0f, 0.5f, "5.00$", true},
        {123.456f, 1.0f, "123.46$", false}, {0.0f, 1.0f, "Free!", false}, {3.0f, 0.0f, "Free!", true},
        {-1.0f, 1.0f, "Free!", false},      {1.0f, 1.2f, "1.20$", false},
    };
    for (const Case& c : cases) {
        PriceTag* tag = MakeTag();
        ASSERT_NE(tag, nullptr);
        const Color plain = tag->priceMesh->material().GetColor("_BaseColor");
        tag->SetPrice(c.price, c.discont);
        EXPECT_EQ(tag->priceMesh->label, c.text) << c.price << " x " << c.discont;
        EXPECT_EQ(tag->priceMesh->material().GetColor("_BaseColor"), c.coloured ? tag->discountColor : plain)
            << c.price << " x " << c.discont;
    }
}

TEST_F(PriceTagTest, ASeparateLabelCarriesTheTextAndTheBodyTheColour) {
    GameObject* go = Scene::Create("Tag");
    auto* body = go->AddComponent<MeshRenderer>();
    auto* text = Scene::Create("Text", &go->transform())->AddComponent<MeshRenderer>();
    auto* tag = go->AddComponent<PriceTag>();
    tag->priceMesh = body;
    // Once label is set, the text goes there and priceMesh takes only the colour.
    tag->label = text;
    tag->discountColor = Color::Green();
    tag->SetPrice(2.0f, 0.75f);
    EXPECT_EQ(text->label, "1.50$");
    EXPECT_EQ(body->label, "");
    EXPECT_EQ(body->material().GetColor("_BaseColor"), Color::Green());
    EXPECT_NE(text->material().GetColor("_BaseColor"), Color::Green());
}

} // namespace
} // namespace aisle::test
