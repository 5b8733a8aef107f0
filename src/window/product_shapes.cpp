#include "window/shape_makers.h"

#include <numbers>

namespace aisle {

namespace {

using namespace shape_detail;

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kHalfPi = kPi * 0.5f;
// A round pack's label goes round it four times, so one copy faces whoever
// looks from the front or either side.
constexpr int kBandCopies = 4;
constexpr float kBandArc = 2.0f * kPi / kBandCopies;
// Boxes print their label on the front, the back and both sides.
constexpr unsigned kAllSides = MeshBuilder::kFrontLabel | MeshBuilder::kBackLabel | MeshBuilder::kSideLabels;

// Stickers or bands on the front and both sides: one quad each, `u` and `v`
// the front one's half extents.
void FrontAndSideQuads(MeshBuilder& b, glm::vec3 centre, float u, float v, float sideU) {
    b.AddQuad({centre.x, centre.y, -0.5f}, {u, 0, 0}, {0, v, 0}, true);
    b.AddQuad({0.5f, centre.y, centre.z}, {0, 0, sideU}, {0, v, 0}, true);
    b.AddQuad({-0.5f, centre.y, centre.z}, {0, 0, -sideU}, {0, v, 0}, true);
}

// Slot 0 is the product's own colour everywhere; caps, lids, leaves and
// trays are fixed colours in slots no product material fills.
constexpr int kFixed = 1;
constexpr int kFixed2 = 2;
constexpr Color kMetal{0.78f, 0.8f, 0.83f, 1.0f};
constexpr Color kLid{0.95f, 0.95f, 0.93f, 1.0f};
constexpr Color kGoldLid{0.86f, 0.68f, 0.25f, 1.0f};
constexpr Color kStalk{0.4f, 0.26f, 0.12f, 1.0f};
constexpr Color kLeaf{0.3f, 0.62f, 0.2f, 1.0f};
constexpr Color kTray{0.22f, 0.24f, 0.28f, 1.0f};
constexpr Color kCardboard{0.96f, 0.95f, 0.92f, 1.0f};
constexpr Color kRollCore{0.8f, 0.7f, 0.55f, 1.0f};

// Milk and juice: a box with a gabled roof and a sealed fin along its ridge.
void Carton(MeshBuilder& b) {
    b.BeginPart(0, Color::White(), true, 0.25f);
    constexpr float kEaves = 0.08f, kRidge = 0.42f;
    b.AddBox({0, (-0.5f + kEaves) * 0.5f, 0}, {0.5f, (kEaves + 0.5f) * 0.5f, 0.5f}, kAllSides);
    // The roof slopes down to the front and the back; the gable ends are the sides.
    const glm::vec3 fl(-0.5f, kEaves, -0.5f), fr(0.5f, kEaves, -0.5f), bl(-0.5f, kEaves, 0.5f),
        br(0.5f, kEaves, 0.5f), rl(-0.5f, kRidge, 0.0f), rr(0.5f, kRidge, 0.0f);
    b.AddFlatTriangle(fl, fr, rr, {0, 1, -1});
    b.AddFlatTriangle(fl, rr, rl, {0, 1, -1});
    b.AddFlatTriangle(bl, br, rr, {0, 1, 1});
    b.AddFlatTriangle(bl, rr, rl, {0, 1, 1});
    b.AddFlatTriangle(fl, bl, rl, {-1, 0, 0});
    b.AddFlatTriangle(fr, br, rr, {1, 0, 0});
    b.BeginPart(kFixed, kCardboard, false, 0.2f);
    b.AddBox({0, (kRidge - 0.02f + 0.5f) * 0.5f, 0}, {0.5f, (0.5f - kRidge + 0.02f) * 0.5f, 0.03f});
}

// A glass jar: a round body with its label, shoulders, and a metal lid.
void Jar(MeshBuilder& b) {
    b.BeginPart(0, Color::White(), true, 0.8f);
    b.AddFrustum({0, -0.5f, 0}, 0.72f, {0.5f, 0.5f}, {0.5f, 0.5f}, kRoundSegments, true, false, 0.0f,
                 kBandCopies);
    b.AddFrustum({0, 0.22f, 0}, 0.1f, {0.5f, 0.5f}, {0.4f, 0.4f}, kRoundSegments, false, false);
    b.BeginPart(kFixed, kGoldLid, false, 0.7f);
    b.AddFrustum({0, 0.32f, 0}, 0.18f, {0.43f, 0.43f}, {0.43f, 0.43f}, kRoundSegments, false, true);
}

// A tin: a straight body between two metal rims.
void Can(MeshBuilder& b) {
    b.BeginPart(0, Color::White(), true, 0.5f);
    b.AddFrustum({0, -0.44f, 0}, 0.88f, {0.5f, 0.5f}, {0.5f, 0.5f}, kRoundSegments, false, false, 0.0f,
                 kBandCopies);
    b.BeginPart(kFixed, kMetal, false, 0.9f);
    b.AddFrustum({0, -0.5f, 0}, 0.06f, {0.46f, 0.46f}, {0.5f, 0.5f}, kRoundSegments, true, false);
    b.AddFrustum({0, 0.44f, 0}, 0.06f, {0.5f, 0.5f}, {0.46f, 0.46f}, kRoundSegments, false, true);
}

// Yogurt and ice cream: a cup wider at the top under a flat lid.
void Tub(MeshBuilder& b) {
    b.BeginPart(0, Color::White(), true, 0.3f);
    b.AddFrustum({0, -0.5f, 0}, 0.82f, {0.4f, 0.4f}, {0.48f, 0.48f}, kRoundSegments, true, false, 0.0f,
                 kBandCopies);
    b.BeginPart(kFixed, kLid, false, 0.4f);
    b.AddFrustum({0, 0.32f, 0}, 0.18f, {0.5f, 0.5f}, {0.5f, 0.5f}, kRoundSegments, false, true);
}

// The sides of a slab whose top edges are cut at a slant: from a square of
// half size `h0` at `y0` up to one of `h1` at `y1`, and the top.
void Bevel(MeshBuilder& b, float y0, float y1, float h0, float h1) {
    const glm::vec2 corner[4] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    for (int i = 0; i < 4; ++i) {
        const glm::vec2 c0 = corner[i], c1 = corner[(i + 1) % 4];
        const glm::vec3 a0(c0.x * h0, y0, c0.y * h0), a1(c1.x * h0, y0, c1.y * h0);
        const glm::vec3 t0(c0.x * h1, y1, c0.y * h1), t1(c1.x * h1, y1, c1.y * h1);
        const glm::vec2 side = c0 + c1; // points out of this side
        const glm::vec3 out(side.x, 1.0f, side.y);
        b.AddFlatTriangle(a0, a1, t1, out);
        b.AddFlatTriangle(a0, t1, t0, out);
    }
    b.AddQuad({0, y1, 0}, {h1, 0, 0}, {0, 0, h1}, false);
}

// Rice, pasta, crisps: a soft pouch bulging at the sides, gathered to a seal at the top.
void Bag(MeshBuilder& b) {
    b.BeginPart(0, Color::White(), true, 0.35f);
    b.AddBox({0, -0.1f, 0}, {0.44f, 0.4f, 0.46f}, kAllSides);
    b.AddSphere({0, -0.1f, 0}, {0.5f, 0.4f, 0.44f}, kRoundSegments, kSphereRings);
    b.AddBox({0, 0.36f, 0}, {0.44f, 0.06f, 0.3f});
    b.AddBox({0, 0.46f, 0}, {0.46f, 0.04f, 0.06f});
}

// Cereal, pasta, tea, pizza: a box printed on every side.
void Pack(MeshBuilder& b) {
    b.BeginPart(0, Color::White(), true, 0.25f);
    b.AddBox({0, 0, 0}, {0.5f, 0.5f, 0.5f}, kAllSides);
}

// Butter, cheese, chocolate: a slab with its top edges bevelled.
void Block(MeshBuilder& b) {
    b.BeginPart(0, Color::White(), true, 0.3f);
    b.AddBox({0, -0.15f, 0}, {0.5f, 0.35f, 0.5f}, kAllSides);
    Bevel(b, 0.2f, 0.5f, 0.5f, 0.3f);
}

// Meat and eggs: a dark tray with the goods domed under film above its rim.
void Tray(MeshBuilder& b) {
    b.BeginPart(0, Color::White(), true, 0.6f);
    b.AddSphere({0, -0.1f, 0}, {0.46f, 0.6f, 0.44f}, kRoundSegments, kSphereRings / 2, 0.0f, kHalfPi);
    // The label sits on the tray's front as a sticker.
    FrontAndSideQuads(b, {0, -0.3f, 0.005f}, 0.3f, 0.16f, 0.3f);
    b.BeginPart(kFixed, kTray, false, 0.2f);
    b.AddBox({0, -0.3f, 0.005f}, {0.495f, 0.2f, 0.49f});
}

// Bread: a rounded crust on a flat bottom, a paper band with the label.
void Loaf(MeshBuilder& b) {
    b.BeginPart(0, Color::White(), true, 0.15f);
    b.AddBox({0, -0.25f, 0}, {0.5f, 0.25f, 0.5f}, kAllSides);
    b.AddSphere({0, 0.0f, 0}, {0.5f, 0.5f, 0.5f}, kRoundSegments, kSphereRings / 2, 0.0f, kHalfPi);
}

// Toilet paper and towels: rolls standing three by two, the label on a band
// round their middle.
void RollPack(MeshBuilder& b) {
    b.BeginPart(0, Color::White(), true, 0.1f);
    constexpr float kRx = 0.5f / 3.0f, kRz = 0.25f;
    for (int col = 0; col < 3; ++col)
        for (int row = 0; row < 2; ++row)
            b.AddFrustum({-0.5f + kRx * (1.0f + 2.0f * static_cast<float>(col)), -0.5f,
                          -0.25f + 0.5f * static_cast<float>(row)},
                         0.99f, {kRx, kRz}, {kRx, kRz}, kRoundSegments, false, true);
    FrontAndSideQuads(b, {0, 0, 0}, 0.5f, 0.3f, 0.5f);
    b.BeginPart(kFixed, kRollCore, false);
    for (int col = 0; col < 3; ++col)
        for (int row = 0; row < 2; ++row)
            b.AddFrustum({-0.5f + kRx * (1.0f + 2.0f * static_cast<float>(col)), 0.49f,
                          -0.25f + 0.5f * static_cast<float>(row)},
                         0.01f, {kRx * 0.3f, kRz * 0.3f}, {kRx * 0.3f, kRz * 0.3f}, 6, false, true);
}

// Toothpaste and mustard, lying down: a flattened tube, crimped at one end
// and capped at the other.
void Tube(MeshBuilder& b) {
    b.BeginPart(0, Color::White(), true, 0.45f);
    b.AddBox({0.02f, 0, 0}, {0.36f, 0.46f, 0.46f}, MeshBuilder::kFrontLabel | MeshBuilder::kBackLabel);
    b.AddSphere({-0.34f, 0, 0}, {0.06f, 0.46f, 0.46f}, kRoundSegments, kSphereRings);
    b.AddBox({0.44f, 0, 0}, {0.06f, 0.46f, 0.12f});
    b.BeginPart(kFixed, kLid, false, 0.4f);
    b.AddBox({-0.45f, 0, 0}, {0.05f, 0.22f, 0.22f});
}

// Apples, tomatoes, lemons: a rounded fruit with a stalk and a leaf, and a
// little sticker with its art (only the picture shows, not its square).
void Fruit(MeshBuilder& b) {
    b.BeginPart(0, Color::White(), true, 0.55f);
    b.AddSphere({0, -0.06f, 0.01f}, {0.5f, 0.44f, 0.49f}, kRoundSegments, kSphereRings);
    b.BeginPart(0, Color::White(), true, 0.3f);
    b.MarkSticker();
    FrontAndSideQuads(b, {0, -0.06f, 0.01f}, 0.2f, 0.2f, 0.2f);
    b.BeginPart(kFixed, kStalk, false);
    b.AddFrustum({0, 0.32f, 0}, 0.16f, {0.04f, 0.04f}, {0.03f, 0.03f}, 6, false, true);
    b.BeginPart(kFixed2, kLeaf, false, 0.3f);
    b.AddSphere({0.14f, 0.44f, 0}, {0.16f, 0.04f, 0.08f}, 8, 4);
}

// Bananas, cucumbers, carrots: a long rounded body standing up, a stalk at its top.
void LongFruit(MeshBuilder& b) {
    b.BeginPart(0, Color::White(), true, 0.4f);
    b.AddFrustum({0, -0.3f, 0.01f}, 0.6f, {0.5f, 0.49f}, {0.5f, 0.49f}, kRoundSegments, false, false);
    b.AddSphere({0, -0.3f, 0.01f}, {0.5f, 0.18f, 0.49f}, kRoundSegments, kSphereRings / 2, -kHalfPi, 0.0f);
    b.AddSphere({0, 0.3f, 0.01f}, {0.5f, 0.14f, 0.49f}, kRoundSegments, kSphereRings / 2, 0.0f, kHalfPi);
    b.BeginPart(0, Color::White(), true, 0.3f);
    b.MarkSticker();
    FrontAndSideQuads(b, {0, -0.05f, 0.01f}, 0.4f, 0.12f, 0.4f);
    b.BeginPart(kFixed, kStalk, false);
    b.AddFrustum({0, 0.42f, 0}, 0.08f, {0.16f, 0.16f}, {0.1f, 0.1f}, 6, false, true);
}

// The hidden easter egg: a glossy painted egg, narrower at the top, with two
// gold bands and a gold stand, a silhouette no product on a shelf shares so
// a player can spot it among the goods.
void Egg(MeshBuilder& b) {
    constexpr float kWaist = -0.1f; // the egg's widest ring
    constexpr float kRadius = 0.36f;
    b.BeginPart(0, Color::White(), false, 0.8f);
    b.AddSphere({0, kWaist, 0}, {kRadius, kRadius, kRadius}, kRoundSegments, kSphereRings, -kHalfPi, 0.0f);
    b.AddSphere({0, kWaist, 0}, {kRadius, 0.56f, kRadius}, kRoundSegments, kSphereRings, 0.0f, kHalfPi);
    b.BeginPart(kFixed, kGoldLid, false, 0.9f);
    b.AddFrustum({0, kWaist - 0.04f, 0}, 0.07f, {0.372f, 0.372f}, {0.372f, 0.372f}, kRoundSegments, false,
                 false);
    b.AddFrustum({0, kWaist + 0.2f, 0}, 0.06f, {0.346f, 0.346f}, {0.33f, 0.33f}, kRoundSegments, false,
                 false);
    b.AddFrustum({0, -0.5f, 0}, 0.1f, {0.22f, 0.22f}, {0.15f, 0.15f}, kRoundSegments, true, true);
}

} // namespace

bool BuildProductShape(MeshShape shape, MeshBuilder& b) {
    switch (shape) {
    case MeshShape::Carton:
        Carton(b);
        return true;
    case MeshShape::Jar:
        Jar(b);
        return true;
    case MeshShape::Can:
        Can(b);
        return true;
    case MeshShape::Tub:
        Tub(b);
        return true;
    case MeshShape::Bag:
        Bag(b);
        return true;
    case MeshShape::Block:
        Block(b);
        return true;
    case MeshShape::Tray:
        Tray(b);
        return true;
    case MeshShape::Loaf:
        Loaf(b);
        return true;
    case MeshShape::RollPack:
        RollPack(b);
        return true;
    case MeshShape::Tube:
        Tube(b);
        return true;
    case MeshShape::Fruit:
        Fruit(b);
        return true;
    case MeshShape::LongFruit:
        LongFruit(b);
        return true;
    case MeshShape::Pack:
        Pack(b);
        return true;
    case MeshShape::Egg:
        Egg(b);
        return true;
    default:
        return false;
    }
}

float ProductSideLabelAspect(MeshShape shape) {
    switch (shape) {
    case MeshShape::Bag:
        return 0.92f / 0.8f;
    case MeshShape::Tray:
    case MeshShape::RollPack:
    case MeshShape::Fruit:
    case MeshShape::LongFruit:
        return ProductLabelAspect(shape); // the side quads match the front one
    default:
        return ProductLabelAspect(shape); // square footprints: the same as the front
    }
}

float ProductLabelAspect(MeshShape shape) {
    switch (shape) {
    case MeshShape::Carton:
        return 1.0f / 0.58f;
    case MeshShape::Jar:
        return kBandArc * 0.5f / 0.72f;
    case MeshShape::Can:
        return kBandArc * 0.5f / 0.88f;
    case MeshShape::Tub:
        return kBandArc * 0.44f / 0.82f;
    case MeshShape::Bag:
        return 0.88f / 0.8f;
    case MeshShape::Block:
        return 1.0f / 0.7f;
    case MeshShape::Tray:
        return 0.3f / 0.16f;
    case MeshShape::Loaf:
        return 1.0f / 0.5f;
    case MeshShape::RollPack:
        return 0.5f / 0.3f;
    case MeshShape::Tube:
        return 0.72f / 0.92f;
    case MeshShape::Fruit:
        return 1.0f;
    case MeshShape::LongFruit:
        return 0.4f / 0.12f;
    default:
        return 1.0f;
    }
}

} // namespace aisle
