// The hair the shipped scenes give the figures without hair of their own
// (store shoppers, the thief, the map's passers-by): every style covers the
// crown of its figure's head and leaves the face clear, and the styles differ.
#include "map/map_npc.h"
#include "platform/object.h"
#include "platform/renderer.h"
#include "platform/scene.h"
#include "store/floor/npc.h"
#include "store/floor/stealing_npc.h"
#include "support/shipped_game.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace aisle {
namespace {

// The Walker figure's head in its unit box (src/window/people_shapes.cpp).
constexpr float kHeadY = 0.36f, kHeadRy = 0.115f, kHeadR = 0.28f;

struct Figure {
    std::string owner;
    const MeshRenderer* body = nullptr;
    std::vector<const GameObject*> hairs;
};

// A piece's reach in the body's frame, the piece and its children together
// (hair pieces are neither turned nor scaled).
struct Reach {
    float top = -1e9f, front = -1e9f;
};

void Extend(const GameObject& piece, glm::vec3 at, Reach& reach) {
    const glm::vec3 here = at + piece.transform().localPosition();
    if (const MeshRenderer* mesh = piece.GetComponent<MeshRenderer>()) {
        reach.top = std::max(reach.top, here.y + mesh->size.y * 0.5f);
        reach.front = std::max(reach.front, here.z + mesh->size.z * 0.5f);
    }
    for (const Transform* child : piece.transform().children())
        Extend(child->gameObject(), here, reach);
}

template <class T> void Collect(std::vector<Figure>& figures) {
    std::vector<T*> found;
    Scene::FindObjectsOfType(found, true);
    for (const T* npc : found) {
        Figure f{npc->gameObject().name, npc->meshRenderer.get(), {}};
        for (const auto& hair : npc->hairs)
            if (hair) f.hairs.push_back(hair.get());
        figures.push_back(f);
    }
}

void ExpectHairFits(const std::vector<Figure>& figures) {
    ASSERT_FALSE(figures.empty());
    for (const Figure& f : figures) {
        SCOPED_TRACE(f.owner);
        ASSERT_NE(f.body, nullptr);
        ASSERT_EQ(f.body->shape, MeshShape::Walker);
        ASSERT_GE(f.hairs.size(), 3u);
        const glm::vec3 size = f.body->size;
        // A figure faces along its +z; its face's front is the head's radius out.
        const float crown = (kHeadY + kHeadRy) * size.y, face = kHeadR * size.z;
        std::set<std::pair<int, int>> shapes;
        for (const GameObject* hair : f.hairs) {
            SCOPED_TRACE(hair->name);
            ASSERT_EQ(hair->transform().parent(), &f.body->transform()) << "worn on the body";
            Reach reach;
            Extend(*hair, glm::vec3(0.0f), reach);
            EXPECT_GE(reach.top, crown) << "covers the crown";
            EXPECT_LT(reach.front, face * 0.85f) << "leaves the face clear";
            shapes.insert({static_cast<int>(reach.top * 1000.0f), static_cast<int>(reach.front * 1000.0f)});
        }
        EXPECT_EQ(shapes.size(), f.hairs.size()) << "each style its own shape";
    }
}

class FigureHairTest : public ::testing::Test {
  protected:
    void SetUp() override { game_.emplace("aisle_figure_hair_", 3); }
    void TearDown() override {
        game_->backend().Quit();
        Runtime::Get().Reset();
        game_.reset();
    }
    std::optional<test::ShippedGame> game_;
};

TEST_F(FigureHairTest, StoreShoppersAndTheThiefWearHairThatLeavesTheirFacesClear) {
    for (const char* store : {"Level6", "Level3"}) {
        SCOPED_TRACE(store);
        ASSERT_TRUE(game_->driver().Load(store));
        game_->driver().Frames(2);
        std::vector<Figure> figures;
        Collect<NPC>(figures);
        Collect<StealingNPC>(figures);
        ExpectHairFits(figures);
    }
}

TEST_F(FigureHairTest, ThePassersByOfTheMapWearHairThatLeavesTheirFacesClear) {
    ASSERT_TRUE(game_->driver().Load("WorldMap"));
    game_->driver().Frames(2);
    std::vector<Figure> figures;
    Collect<MapNPC>(figures);
    ExpectHairFits(figures);
}

} // namespace
} // namespace aisle
