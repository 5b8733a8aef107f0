/*
 * Checks how materials store named properties, how renderers enter and leave the global list, how
 * bounds are worked out, and how shape names are read and written. Tests that build scene objects
 * share one process-wide runtime, so their fixture resets it before and after each of them. Tests
 * on plain values skip the fixture because they make no scene objects.
 */
#include "engine/runtime.h"
#include "platform/log.h"
#include "platform/reflect_codecs.h"
#include "platform/renderer.h"
#include "platform/scene.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace aisle {
namespace {

class RendererTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The exact counts of Renderer::All() rely on starting with no renderers left over. The
        // log history is cleared as well, since one test asserts that it is empty after a load.
        Runtime::Get().Reset();
        Debug::ClearHistory();
    }
    void TearDown() override { Runtime::Get().Reset(); }

    static bool Listed(const Renderer* r) {
        const auto& all = Renderer::All();
        return std::find(all.begin(), all.end(), r) != all.end();
    }
};

TEST(MaterialTest, PropertiesReadBackWhatWasSetAndMissingOnesReadEmpty) {
    Material m;
    m.color = Color::White();
    m.properties.push_back({"_Weight", 0.5f, Color::Red()});
    m.SetFloat("_Threshold", 0.25f);
    m.SetColor("_BaseColor", Color::Green()); // the main colour under its shader name
    m.SetColor("_Tint", Color::Black());

    struct Case {
        const char* name;
        bool has;
        float value;
        Color color;
    };
    // A property holds both a number and a colour. The half that was never set reads as 0 or
    // Clear, the same answers a missing name gives, so only HasProperty tells the two apart.
    // _BaseColor and _Color both read m.color.
    const Case cases[] = {
        {"_Weight", true, 0.5f, Color::Red()},  {"_Threshold", true, 0.25f, Color::Clear()},
        {"_Tint", true, 0.0f, Color::Black()},  {"_BaseColor", true, 0.0f, Color::Green()},
        {"_Color", true, 0.0f, Color::Green()}, {"_Missing", false, 0.0f, Color::Clear()},
        {"", false, 0.0f, Color::Clear()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(m.HasProperty(c.name), c.has);
        EXPECT_EQ(m.GetFloat(c.name), c.value);
        EXPECT_EQ(m.GetColor(c.name), c.color);
    }
    EXPECT_EQ(m.color, Color::Green());
    m.SetFloat("_Weight", 2.0f); // an existing property is changed, not added again
    EXPECT_EQ(m.GetFloat("_Weight"), 2.0f);
    // _Weight, _Threshold and _Tint make three; the colour set through _BaseColor went to m.color
    // and took no entry.
    EXPECT_EQ(m.properties.size(), 3u);
}

TEST_F(RendererTest, MaterialIsTheFirstAndIsMadeWhenMissing) {
    auto* r = Scene::Create("Tag")->AddComponent<MeshRenderer>();
    ASSERT_TRUE(r->materials.empty());
    // Calling material() on an empty list adds a default white entry and returns a reference to
    // it, so the offset written here shows up in materials[0].
    r->material().textureOffset = {0.5f, 0};
    ASSERT_EQ(r->materials.size(), 1u);
    EXPECT_EQ(r->materials[0].textureOffset, glm::vec2(0.5f, 0));
    EXPECT_EQ(r->materials[0].color, Color::White());
    r->materials.push_back({});
    EXPECT_EQ(&r->material(), &r->materials[0]);
}

TEST_F(RendererTest, AllListsExactlyTheRenderersEnabledOnActiveObjects) {
    auto* shelf = Scene::Create("Shelf")->AddComponent<MeshRenderer>();
    auto* bottle = Scene::Create("Bottle")->AddComponent<MeshRenderer>();
    auto* cart = Scene::Create("Cart")->AddComponent<MeshRenderer>();
    EXPECT_EQ(Renderer::All().size(), 3u);
    bottle->SetEnabled(false);
    shelf->gameObject().SetActive(false);
    EXPECT_FALSE(Listed(bottle));
    EXPECT_FALSE(Listed(shelf));
    EXPECT_TRUE(Listed(cart));
    shelf->gameObject().SetActive(true);
    EXPECT_TRUE(Listed(shelf));
    Scene::Destroy(&cart->gameObject());
    // Destroy takes effect when a frame ends, so a zero-length frame runs before the list is
    // compared. Bottle is still disabled, which leaves shelf alone.
    Runtime::Get().Frame(0.0f);
    EXPECT_EQ(Renderer::All(), std::vector<Renderer*>{shelf});
    Runtime::Get().Reset();
    EXPECT_TRUE(Renderer::All().empty());
}

TEST_F(RendererTest, BoundsFollowTheTransform) {
    auto* r = Scene::Create("Belt")->AddComponent<MeshRenderer>();
    r->size = {2, 1, 1};
    r->transform().SetLocalPosition({1, 2, 3});
    r->transform().SetLocalEulerAngles({0, 90, 0});
    r->transform().SetLocalScale({1, 2, 1});
    // The scaled size is (2, 2, 1); the quarter turn about Y swaps X and Z, giving a world box of
    // (1, 2, 2). The tolerance absorbs rounding in the rotation.
    const Bounds b = r->bounds();
    EXPECT_LT(glm::length(b.center - glm::vec3(1, 2, 3)), 1e-5f);
    EXPECT_LT(glm::length(b.size - glm::vec3(1, 2, 2)), 1e-5f);
}

TEST_F(RendererTest, MeshRendererReadsItsSceneData) {
    auto* r = Scene::Create("PriceTag")->AddComponent<MeshRenderer>();
    LoadContext ctx;
    r->type().fields.ReadAll(r->type().self(r), Json::parse(R"({"shape": "Bottle", "size": [0.1, 0.3, 0.1],
        "label": "1.49$", "materials": [{"color": "#ff0000", "texture": "belt", "textureScale": [2, 1],
        "properties": [{"name": "_Glow", "value": 2}]}]})"),
                             ctx);
    EXPECT_TRUE(Debug::History().empty());
    EXPECT_EQ(r->shape, MeshShape::Bottle);
    EXPECT_EQ(r->label, "1.49$");
    EXPECT_EQ(r->material().color, Color::Red());
    EXPECT_EQ(r->material().texture, "belt");
    EXPECT_EQ(r->material().textureScale, glm::vec2(2, 1));
    EXPECT_EQ(r->material().GetFloat("_Glow"), 2.0f);
    // The owner text leads the logged message. A name outside the enum is reported and the field
    // keeps its earlier value, so shape is still Bottle.
    ctx.owner = "PriceTag MeshRenderer.shape";
    r->type().fields.ReadAll(r->type().self(r), Json::parse(R"({"shape": "Teapot"})"), ctx);
    EXPECT_TRUE(Debug::Contains("PriceTag MeshRenderer.shape names no member Teapot"));
    EXPECT_EQ(r->shape, MeshShape::Bottle);
}

TEST(MeshShapeTest, EveryShapeHasItsName) {
    // Shapes and names are matched by index, so a new shape has to go at the same place in both
    // arrays.
    const MeshShape shapes[] = {MeshShape::Box,   MeshShape::Cylinder, MeshShape::Sphere, MeshShape::Capsule,
                                MeshShape::Plane, MeshShape::Quad,     MeshShape::Bottle, MeshShape::Person,
                                MeshShape::Cart,  MeshShape::Shelf};
    const char* names[] = {"Box",  "Cylinder", "Sphere", "Capsule", "Plane",
                           "Quad", "Bottle",   "Person", "Cart",    "Shelf"};
    for (size_t i = 0; i < std::size(shapes); ++i) {
        EXPECT_EQ(Codec<MeshShape>::Write(shapes[i]), names[i]);
        MeshShape read = MeshShape::Box;
        LoadContext ctx;
        Codec<MeshShape>::Read(read, names[i], ctx);
        EXPECT_EQ(read, shapes[i]);
    }
}

} // namespace
} // namespace aisle
