// The avatar's body and garments: drawn in the avatar's frame, each in the
// part of the figure its slot dresses, every style a shape of its own.
#include "window/mesh_data.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace aisle {
namespace {

struct Extent {
    glm::vec3 lo{1e9f}, hi{-1e9f};
};

Extent Bounds(const MeshData& mesh) {
    Extent e;
    for (const MeshVertex& v : mesh.vertices) {
        e.lo = glm::min(e.lo, v.position);
        e.hi = glm::max(e.hi, v.position);
    }
    return e;
}

std::vector<MeshShape> Garments() {
    std::vector<MeshShape> shapes;
    for (int i = static_cast<int>(MeshShape::AvatarBody); i <= static_cast<int>(MeshShape::ShoesLoafers); ++i)
        shapes.push_back(static_cast<MeshShape>(i));
    return shapes;
}

std::string Name(MeshShape s) {
    return EnumNames<MeshShape>::names[static_cast<size_t>(s)];
}

TEST(GarmentShapes, StayInTheFigureFrameFacingOutwardsWithPartsCoveringTheirIndices) {
    for (MeshShape shape : Garments()) {
        SCOPED_TRACE(Name(shape));
        ASSERT_TRUE(IsGarmentShape(shape));
        const MeshData mesh = BuildMesh(shape);
        ASSERT_FALSE(mesh.vertices.empty());
        const Extent e = Bounds(mesh);
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_GE(e.lo[axis], -0.5f - 1e-4f);
            EXPECT_LE(e.hi[axis], 0.5f + 1e-4f);
        }
        for (size_t i = 0; i < mesh.indices.size(); i += 3) {
            const MeshVertex& a = mesh.vertices.at(mesh.indices[i]);
            const MeshVertex& b = mesh.vertices.at(mesh.indices[i + 1]);
            const MeshVertex& c = mesh.vertices.at(mesh.indices[i + 2]);
            ASSERT_GE(glm::dot(glm::cross(b.position - a.position, c.position - a.position),
                               a.normal + b.normal + c.normal),
                      0.0f);
        }
        uint32_t next = 0;
        for (const MeshPart& part : mesh.parts) {
            EXPECT_EQ(part.firstIndex, next);
            EXPECT_GT(part.indexCount, 0u);
            next += part.indexCount;
        }
        EXPECT_EQ(next, mesh.indices.size());
    }
    EXPECT_FALSE(IsGarmentShape(MeshShape::Walker));
    EXPECT_FALSE(IsGarmentShape(MeshShape::Box));
}

TEST(GarmentShapes, BodyStandsTheFullHeightWithAFaceOfItsOwnColours) {
    const MeshData body = BuildMesh(MeshShape::AvatarBody);
    const Extent e = Bounds(body);
    EXPECT_NEAR(e.lo.y, -0.5f, 1e-3f);
    EXPECT_GT(e.hi.y, 0.48f);
    // Arms at the sides make it wider than deep.
    EXPECT_GT(e.hi.x - e.lo.x, 1.5f * (e.hi.z - e.lo.z));
    ASSERT_GE(body.parts.size(), 5u);
    EXPECT_EQ(body.parts[0].materialSlot, 0);
    // The face's parts take slots the scene gives no material, so they keep their colours.
    for (size_t i = 1; i < body.parts.size(); ++i) {
        EXPECT_GE(body.parts[i].materialSlot, 3);
        EXPECT_NE(body.parts[i].fallbackColor, body.parts[0].fallbackColor);
    }
}

// Where on the figure each family of styles sits, in the frame's heights.
TEST(GarmentShapes, EachStyleDressesThePartOfTheFigureItsSlotCovers) {
    struct Band {
        MeshShape from, to;
        float lowest, highest; // every vertex lies between
    };
    const Band bands[] = {
        {MeshShape::HairBob, MeshShape::HatFedora, 0.18f, 0.5f},    // hair may fall to the shoulders
        {MeshShape::TopTee, MeshShape::TopPuffer, -0.06f, 0.36f},   // from the hips to the neck
        {MeshShape::DressShort, MeshShape::Overalls, -0.5f, 0.36f}, // body and legs
        {MeshShape::PantsJeans, MeshShape::PantsCargo, -0.47f, 0.1f},
        {MeshShape::ShoesSneakers, MeshShape::ShoesLoafers, -0.5f, -0.15f}, // tall boots to the knee
    };
    for (const Band& band : bands) {
        for (int i = static_cast<int>(band.from); i <= static_cast<int>(band.to); ++i) {
            const MeshShape shape = static_cast<MeshShape>(i);
            const Extent e = Bounds(BuildMesh(shape));
            EXPECT_GE(e.lo.y, band.lowest) << Name(shape);
            EXPECT_LE(e.hi.y, band.highest) << Name(shape);
        }
    }
    // Headwear covers the crown of the head; shoes reach the ground.
    for (MeshShape s : {MeshShape::HairBob, MeshShape::HairCrop, MeshShape::HatCap, MeshShape::HatSun})
        EXPECT_GT(Bounds(BuildMesh(s)).hi.y, 0.48f) << Name(s);
    for (MeshShape s : {MeshShape::ShoesSneakers, MeshShape::ShoesHeels, MeshShape::ShoesSandals})
        EXPECT_NEAR(Bounds(BuildMesh(s)).lo.y, -0.5f, 0.01f) << Name(s);
}

TEST(GarmentShapes, EveryStyleIsAShapeOfItsOwn) {
    const std::vector<MeshShape> all = Garments();
    std::vector<MeshData> meshes;
    for (MeshShape s : all)
        meshes.push_back(BuildMesh(s));
    for (size_t i = 0; i < all.size(); ++i) {
        for (size_t j = i + 1; j < all.size(); ++j) {
            const Extent a = Bounds(meshes[i]), b = Bounds(meshes[j]);
            const bool sameBox = glm::length(a.lo - b.lo) + glm::length(a.hi - b.hi) < 1e-4f;
            EXPECT_FALSE(sameBox && meshes[i].vertices.size() == meshes[j].vertices.size())
                << Name(all[i]) << " and " << Name(all[j]);
        }
    }
}

TEST(GarmentShapes, OpenTopsLeaveTheFrontOpenOverTheUndershirt) {
    // At the chest no vertex of an open top lies straight in front of the
    // figure's middle; a closed top has some there.
    const auto coversTheMiddle = [](MeshShape s) {
        for (const MeshVertex& v : BuildMesh(s).vertices)
            if (std::abs(v.position.x) < 0.01f && v.position.z < -0.05f && v.position.y > 0.12f &&
                v.position.y < 0.24f)
                return true;
        return false;
    };
    for (MeshShape s : {MeshShape::TopJacket, MeshShape::TopBlazer, MeshShape::TopVest})
        EXPECT_FALSE(coversTheMiddle(s)) << Name(s);
    for (MeshShape s : {MeshShape::TopTee, MeshShape::TopSweater, MeshShape::AvatarUndershirt})
        EXPECT_TRUE(coversTheMiddle(s)) << Name(s);
}

} // namespace
} // namespace aisle
