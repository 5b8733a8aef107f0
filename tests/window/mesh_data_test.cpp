// The generated shapes: they fill their unit box, face outwards and cover
// their index buffer with parts.
#include "window/mesh_data.h"

#include "window/shape_makers.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace aisle {
namespace {

std::vector<MeshShape> EveryShape() {
    std::vector<MeshShape> all;
    // The avatar's body and garments share the avatar's frame rather than
    // filling a box of their own; their own tests check them.
    for (size_t i = 0; i < static_cast<size_t>(MeshShape::AvatarBody); ++i)
        all.push_back(static_cast<MeshShape>(i));
    return all;
}

class MeshShapeTest : public ::testing::TestWithParam<MeshShape> {};

TEST_P(MeshShapeTest, FillsTheUnitBox) {
    const MeshData mesh = BuildMesh(GetParam());
    ASSERT_FALSE(mesh.vertices.empty());
    glm::vec3 lo(1e9f), hi(-1e9f);
    for (const MeshVertex& v : mesh.vertices) {
        lo = glm::min(lo, v.position);
        hi = glm::max(hi, v.position);
    }
    constexpr float kEps = 1e-4f;
    const bool flatY = GetParam() == MeshShape::Plane, flatZ = GetParam() == MeshShape::Quad;
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_GE(lo[axis], -0.5f - kEps) << "axis " << axis;
        EXPECT_LE(hi[axis], 0.5f + kEps) << "axis " << axis;
        const bool flat = (axis == 1 && flatY) || (axis == 2 && flatZ);
        if (flat) {
            EXPECT_NEAR(hi[axis] - lo[axis], 0.0f, kEps) << "axis " << axis;
        } else {
            // Composites may leave a little room (a shelf's boards, a person's head), not much.
            EXPECT_GT(hi[axis] - lo[axis], 0.9f) << "axis " << axis;
        }
    }
}

TEST_P(MeshShapeTest, TrianglesAreWoundAroundTheirNormals) {
    const MeshData mesh = BuildMesh(GetParam());
    ASSERT_EQ(mesh.indices.size() % 3, 0u);
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        const MeshVertex& a = mesh.vertices.at(mesh.indices[i]);
        const MeshVertex& b = mesh.vertices.at(mesh.indices[i + 1]);
        const MeshVertex& c = mesh.vertices.at(mesh.indices[i + 2]);
        const glm::vec3 face = glm::cross(b.position - a.position, c.position - a.position);
        ASSERT_GT(glm::dot(face, a.normal + b.normal + c.normal), 0.0f) << "triangle " << i / 3;
    }
    for (const MeshVertex& v : mesh.vertices)
        ASSERT_NEAR(glm::length(v.normal), 1.0f, 1e-4f);
}

TEST_P(MeshShapeTest, PartsCoverTheIndicesInOrder) {
    const MeshData mesh = BuildMesh(GetParam());
    ASSERT_FALSE(mesh.parts.empty());
    uint32_t next = 0;
    for (const MeshPart& part : mesh.parts) {
        EXPECT_EQ(part.firstIndex, next);
        EXPECT_GT(part.indexCount, 0u);
        EXPECT_EQ(part.indexCount % 3, 0u);
        next += part.indexCount;
    }
    EXPECT_EQ(next, mesh.indices.size());
    EXPECT_EQ(mesh.parts.front().materialSlot, 0);
}

INSTANTIATE_TEST_SUITE_P(AllShapes, MeshShapeTest, ::testing::ValuesIn(EveryShape()), [](const auto& info) {
    return std::string(EnumNames<MeshShape>::names[static_cast<size_t>(info.param)]);
});

// Convex solids: every normal points away from the centre.
class ConvexShapeTest : public ::testing::TestWithParam<MeshShape> {};

TEST_P(ConvexShapeTest, NormalsPointOutwards) {
    const MeshData mesh = BuildMesh(GetParam());
    for (const MeshVertex& v : mesh.vertices)
        ASSERT_GT(glm::dot(v.normal, v.position), 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Solids, ConvexShapeTest,
                         ::testing::Values(MeshShape::Box, MeshShape::Cylinder, MeshShape::Sphere,
                                           MeshShape::Capsule));

TEST(MeshComposites, PersonHasBodyHeadHairAndLegsInTheirOwnSlots) {
    const MeshData person = BuildMesh(MeshShape::Person);
    ASSERT_EQ(person.parts.size(), 4u);
    for (int slot = 0; slot < 4; ++slot)
        EXPECT_EQ(person.parts[static_cast<size_t>(slot)].materialSlot, slot);
    // Without materials of their own, head and hair are skin and hair coloured, not white.
    EXPECT_NE(person.parts[1].fallbackColor, Color::White());
    EXPECT_NE(person.parts[2].fallbackColor, person.parts[1].fallbackColor);
}

// Where a part's surface crosses the height y: the x-ranges it covers there,
// merged where they touch, left to right.
std::vector<std::pair<float, float>> CrossSection(const MeshData& mesh, int slot, float y) {
    std::vector<std::pair<float, float>> spans;
    for (const MeshPart& part : mesh.parts) {
        if (part.materialSlot != slot) continue;
        for (uint32_t i = part.firstIndex; i < part.firstIndex + part.indexCount; i += 3) {
            float lo = 1e9f, hi = -1e9f;
            for (int e = 0; e < 3; ++e) {
                const glm::vec3 a = mesh.vertices[mesh.indices[i + e]].position;
                const glm::vec3 b = mesh.vertices[mesh.indices[i + (e + 1) % 3]].position;
                if ((a.y - y) * (b.y - y) > 0.0f || a.y == b.y) continue;
                const float x = a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y);
                lo = std::min(lo, x);
                hi = std::max(hi, x);
            }
            if (lo <= hi) spans.emplace_back(lo, hi);
        }
    }
    std::sort(spans.begin(), spans.end());
    std::vector<std::pair<float, float>> merged;
    for (const auto& span : spans) {
        if (!merged.empty() && span.first <= merged.back().second + 1e-4f)
            merged.back().second = std::max(merged.back().second, span.second);
        else
            merged.push_back(span);
    }
    return merged;
}

TEST(MeshComposites, TheHandHasFourFingersApartAThumbOutToTheSideAndACuffBelow) {
    const MeshData hand = BuildMesh(MeshShape::Hand);
    // Across the fingers' upper halves: four separate fingers.
    for (float y : {0.3f, 0.36f})
        EXPECT_EQ(CrossSection(hand, 0, y).size(), 4u) << "at y " << y;
    // Lower down the thumb stands apart from the palm, on the left.
    const auto thumbHeight = CrossSection(hand, 0, 0.1f);
    ASSERT_EQ(thumbHeight.size(), 2u);
    EXPECT_LT(thumbHeight.front().second, thumbHeight.back().first);
    EXPECT_LT(thumbHeight.front().first, -0.4f) << "the thumb reaches out to the hand's left edge";
    // The cuff is the lowest part and wider than the wrist.
    float cuffTop = -1.0f, skinBottom = 1.0f;
    for (const MeshPart& part : hand.parts)
        for (uint32_t i = part.firstIndex; i < part.firstIndex + part.indexCount; ++i) {
            const float vy = hand.vertices[hand.indices[i]].position.y;
            if (part.materialSlot == 1) cuffTop = std::max(cuffTop, vy);
            if (part.materialSlot == 0) skinBottom = std::min(skinBottom, vy);
        }
    EXPECT_LT(cuffTop, 0.0f);
    EXPECT_LT(skinBottom, cuffTop) << "the wrist goes into the cuff";
    const auto cuff = CrossSection(hand, 1, -0.35f), wrist = CrossSection(hand, 0, -0.2f);
    ASSERT_EQ(cuff.size(), 1u);
    ASSERT_EQ(wrist.size(), 1u);
    EXPECT_GT(cuff[0].second - cuff[0].first, wrist[0].second - wrist[0].first);
}

TEST(MeshComposites, EveryFigureHasEyesAndASmileOnTheFrontOfItsHead) {
    // The head's centre is at 0.36 with a radius of 0.28 across and 0.115 up;
    // figures look along +z, so the face is the head's +z side.
    constexpr float kHeadY = 0.36f, kFront = 0.28f * 0.85f;
    for (MeshShape shape : {MeshShape::Person, MeshShape::Walker}) {
        SCOPED_TRACE(EnumNames<MeshShape>::names[static_cast<size_t>(shape)]);
        const MeshData figure = BuildMesh(shape);
        bool eyes = false, mouth = false;
        for (const MeshPart& part : figure.parts) {
            // The face's marks are drawn in a dark or red part of their own colour, not skin.
            if (part.fallbackColor == shape_detail::kSkin || part.materialSlot == 1) continue;
            for (uint32_t i = part.firstIndex; i < part.firstIndex + part.indexCount; ++i) {
                const glm::vec3 p = figure.vertices[figure.indices[i]].position;
                if (p.z < kFront || std::abs(p.x) > 0.12f) continue;
                eyes = eyes || (p.y > kHeadY && p.y < kHeadY + 0.05f);
                mouth = mouth || (p.y < kHeadY - 0.03f && p.y > kHeadY - 0.08f);
            }
        }
        EXPECT_TRUE(eyes);
        EXPECT_TRUE(mouth);
    }
}

TEST(MeshLabels, BoxPrintsItsLabelOnTheFrontAndBackFacesOnly) {
    const MeshData box = BuildMesh(MeshShape::Box);
    int labelled = 0;
    for (const MeshVertex& v : box.vertices) {
        if (v.labelUv.x == MeshVertex::kNoLabel) continue;
        ++labelled;
        EXPECT_NEAR(std::abs(v.normal.z), 1.0f, 1e-6f);
        // Seen from the front, the label's u runs with x, so it reads left to right.
        if (v.normal.z < 0.0f) {
            EXPECT_NEAR(v.labelUv.x, v.position.x + 0.5f, 1e-6f);
        }
        EXPECT_NEAR(v.labelUv.y, v.position.y + 0.5f, 1e-6f);
    }
    EXPECT_EQ(labelled, 8);
}

TEST(MeshLabels, CylinderBandReadsLeftToRightAcrossItsFront) {
    const MeshData cylinder = BuildMesh(MeshShape::Cylinder);
    float leftU = 0.0f, rightU = 0.0f;
    for (const MeshVertex& v : cylinder.vertices) {
        if (v.labelUv.x == MeshVertex::kNoLabel || v.position.z > -0.3f) continue;
        if (v.position.x < -0.2f) leftU = v.labelUv.x;
        if (v.position.x > 0.2f) rightU = v.labelUv.x;
    }
    EXPECT_LT(leftU, 0.5f);
    EXPECT_GT(rightU, 0.5f);
}

} // namespace
} // namespace aisle
