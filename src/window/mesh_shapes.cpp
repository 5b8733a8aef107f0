#include "window/mesh_data.h"

#include <numbers>

namespace aisle {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kHalfPi = kPi * 0.5f;

// Few segments on purpose: the game's look is clean and low-poly.
constexpr int kRoundSegments = 12;
constexpr int kSphereRings = 8;

constexpr Color kSkin{0.96f, 0.78f, 0.64f, 1.0f};
constexpr Color kHair{0.32f, 0.2f, 0.12f, 1.0f};
constexpr Color kTrousers{0.2f, 0.25f, 0.38f, 1.0f};
constexpr Color kShoes{0.15f, 0.13f, 0.12f, 1.0f};
constexpr Color kCap{0.92f, 0.92f, 0.9f, 1.0f};
constexpr Color kWheel{0.18f, 0.18f, 0.2f, 1.0f};
constexpr Color kCartHandle{0.85f, 0.2f, 0.18f, 1.0f};
constexpr Color kShelfBack{0.93f, 0.93f, 0.9f, 1.0f};

void Box(MeshBuilder& b) {
    b.BeginPart(0, Color::White());
    b.AddBox({0, 0, 0}, {0.5f, 0.5f, 0.5f}, MeshBuilder::kFrontLabel | MeshBuilder::kBackLabel);
}

void Cylinder(MeshBuilder& b) {
    b.BeginPart(0, Color::White());
    b.AddFrustum({0, -0.5f, 0}, 1.0f, {0.5f, 0.5f}, {0.5f, 0.5f}, kRoundSegments, true, true, kPi * 0.6f);
}

void Sphere(MeshBuilder& b) {
    b.BeginPart(0, Color::White());
    b.AddSphere({0, 0, 0}, {0.5f, 0.5f, 0.5f}, kRoundSegments, kSphereRings);
}

void Capsule(MeshBuilder& b) {
    // A capsule twice as tall as wide: hemispheres a quarter of the height each.
    b.BeginPart(0, Color::White());
    b.AddFrustum({0, -0.25f, 0}, 0.5f, {0.5f, 0.5f}, {0.5f, 0.5f}, kRoundSegments, false, false, kPi * 0.6f);
    b.AddSphere({0, 0.25f, 0}, {0.5f, 0.25f, 0.5f}, kRoundSegments, kSphereRings / 2, 0.0f, kHalfPi);
    b.AddSphere({0, -0.25f, 0}, {0.5f, 0.25f, 0.5f}, kRoundSegments, kSphereRings / 2, -kHalfPi, 0.0f);
}

void Plane(MeshBuilder& b) {
    b.BeginPart(0, Color::White());
    b.AddQuad({0, 0, 0}, {0.5f, 0, 0}, {0, 0, 0.5f}, true); // faces up
}

void Quad(MeshBuilder& b) {
    b.BeginPart(0, Color::White());
    b.AddQuad({0, 0, 0}, {0.5f, 0, 0}, {0, 0.5f, 0}, true); // faces -z
}

void Bottle(MeshBuilder& b) {
    // Body with its label band, shoulders, neck; then the cap.
    b.BeginPart(0, Color::White());
    b.AddFrustum({0, -0.5f, 0}, 0.62f, {0.5f, 0.5f}, {0.5f, 0.5f}, kRoundSegments, true, false, kPi * 0.7f);
    b.AddFrustum({0, 0.12f, 0}, 0.18f, {0.5f, 0.5f}, {0.2f, 0.2f}, kRoundSegments, false, false);
    b.AddFrustum({0, 0.3f, 0}, 0.1f, {0.2f, 0.2f}, {0.2f, 0.2f}, kRoundSegments, false, false);
    b.BeginPart(1, kCap, false);
    b.AddFrustum({0, 0.4f, 0}, 0.1f, {0.24f, 0.24f}, {0.24f, 0.24f}, kRoundSegments, true, true);
}

void Person(MeshBuilder& b) {
    // Clothes: a rounded torso; skin: the head; the hair piece over its top
    // and back; trousers: two legs.
    b.BeginPart(0, Color::White());
    b.AddFrustum({0, -0.12f, 0}, 0.3f, {0.45f, 0.45f}, {0.5f, 0.5f}, kRoundSegments, true, false, kPi * 0.6f);
    b.AddSphere({0, 0.18f, 0}, {0.5f, 0.08f, 0.5f}, kRoundSegments, kSphereRings / 2, 0.0f, kHalfPi);
    b.BeginPart(1, kSkin, false);
    b.AddSphere({0, 0.37f, 0}, {0.3f, 0.11f, 0.3f}, kRoundSegments, kSphereRings);
    b.BeginPart(2, kHair, false);
    b.AddSphere({0, 0.385f, 0.02f}, {0.32f, 0.115f, 0.32f}, kRoundSegments, kSphereRings / 2, 0.05f, kHalfPi);
    b.BeginPart(3, kTrousers, false);
    b.AddFrustum({-0.2f, -0.5f, 0}, 0.4f, {0.17f, 0.2f}, {0.2f, 0.22f}, kRoundSegments / 2, true, true);
    b.AddFrustum({0.2f, -0.5f, 0}, 0.4f, {0.17f, 0.2f}, {0.2f, 0.22f}, kRoundSegments / 2, true, true);
}

void Walker(MeshBuilder& b) {
    // A passer-by: Person's figure in a jacket (slot 5, the one each
    // passer-by tints) open over a shirt front, with shoes; no hair piece,
    // as the scene gives each passer-by several styles to show one of.
    b.BeginPart(0, Color::White(), false);
    b.AddBox({0, 0.02f, -0.47f}, {0.12f, 0.15f, 0.03f});
    b.BeginPart(5, Color::White(), false);
    b.AddFrustum({0, -0.12f, 0}, 0.3f, {0.45f, 0.45f}, {0.5f, 0.5f}, kRoundSegments, true, false);
    b.AddSphere({0, 0.18f, 0}, {0.5f, 0.08f, 0.5f}, kRoundSegments, kSphereRings / 2, 0.0f, kHalfPi);
    b.BeginPart(1, kSkin, false);
    b.AddSphere({0, 0.37f, 0}, {0.3f, 0.11f, 0.3f}, kRoundSegments, kSphereRings);
    b.BeginPart(3, kTrousers, false);
    b.AddFrustum({-0.2f, -0.5f, 0}, 0.4f, {0.17f, 0.2f}, {0.2f, 0.22f}, kRoundSegments / 2, true, true);
    b.AddFrustum({0.2f, -0.5f, 0}, 0.4f, {0.17f, 0.2f}, {0.2f, 0.22f}, kRoundSegments / 2, true, true);
    b.BeginPart(4, kShoes, false);
    for (float x : {-0.2f, 0.2f})
        b.AddBox({x, -0.47f, -0.04f}, {0.18f, 0.03f, 0.26f});
}

void Cart(MeshBuilder& b) {
    // The basket: a floor and four thin walls, open at the top.
    b.BeginPart(0, Color::White());
    constexpr float kWall = 0.03f, kFloor = -0.2f, kTop = 0.5f;
    const float wallHalf = (kTop - kFloor) * 0.5f, wallMid = (kTop + kFloor) * 0.5f;
    b.AddBox({0, kFloor, 0}, {0.5f, kWall, 0.5f});
    b.AddBox({0, wallMid, -0.5f + kWall}, {0.5f, wallHalf, kWall}, MeshBuilder::kFrontLabel);
    b.AddBox({0, wallMid, 0.5f - kWall}, {0.5f, wallHalf, kWall});
    b.AddBox({-0.5f + kWall, wallMid, 0}, {kWall, wallHalf, 0.5f - 2 * kWall});
    b.AddBox({0.5f - kWall, wallMid, 0}, {kWall, wallHalf, 0.5f - 2 * kWall});
    // Legs from the basket down to the wheels.
    for (float x : {-0.4f, 0.4f})
        for (float z : {-0.4f, 0.4f})
            b.AddBox({x, -0.33f, z}, {0.025f, 0.12f, 0.025f});
    // Wheels, turned to roll along z.
    b.BeginPart(1, kWheel, false);
    for (float x : {-0.4f, 0.4f})
        for (float z : {-0.4f, 0.4f})
            b.AddBox({x, -0.47f, z}, {0.03f, 0.03f, 0.05f});
    // The handle across the back.
    b.BeginPart(2, kCartHandle, false);
    b.AddBox({0, 0.47f, 0.47f}, {0.46f, 0.03f, 0.03f});
}

void Shelf(MeshBuilder& b) {
    // Two sides, a base and four boards facing -z; the back panel behind them.
    b.BeginPart(0, Color::White());
    constexpr float kSide = 0.03f, kBoard = 0.02f;
    b.AddBox({-0.5f + kSide, 0, 0}, {kSide, 0.5f, 0.5f});
    b.AddBox({0.5f - kSide, 0, 0}, {kSide, 0.5f, 0.5f});
    b.AddBox({0, -0.45f, 0}, {0.5f - 2 * kSide, 0.05f, 0.5f}, MeshBuilder::kFrontLabel);
    for (float y : {-0.12f, 0.18f, 0.48f})
        b.AddBox({0, y, 0}, {0.5f - 2 * kSide, kBoard, 0.5f});
    b.BeginPart(1, kShelfBack);
    b.AddBox({0, 0, 0.5f - 0.01f}, {0.5f - 2 * kSide, 0.5f, 0.01f});
}

// The label area's width over its height on the unit shape: the arc of a
// band over its height, or a face's sides.
float LabelAspect(MeshShape shape) {
    switch (shape) {
    case MeshShape::Cylinder:
    case MeshShape::Capsule:
        return kPi * 0.6f * 0.5f / 1.0f;
    case MeshShape::Bottle:
        return kPi * 0.7f * 0.5f / 0.62f;
    case MeshShape::Person:
        return kPi * 0.6f * 0.5f / 0.3f;
    case MeshShape::Cart:
        return 1.0f / 0.7f;
    case MeshShape::Shelf:
        return 1.0f / 0.1f;
    default:
        return 1.0f;
    }
}

} // namespace

MeshData BuildMesh(MeshShape shape) {
    MeshData mesh;
    {
        MeshBuilder b(mesh);
        switch (shape) {
        case MeshShape::Box:
            Box(b);
            break;
        case MeshShape::Cylinder:
            Cylinder(b);
            break;
        case MeshShape::Sphere:
            Sphere(b);
            break;
        case MeshShape::Capsule:
            Capsule(b);
            break;
        case MeshShape::Plane:
            Plane(b);
            break;
        case MeshShape::Quad:
            Quad(b);
            break;
        case MeshShape::Bottle:
            Bottle(b);
            break;
        case MeshShape::Person:
            Person(b);
            break;
        case MeshShape::Walker:
            Walker(b);
            break;
        case MeshShape::Cart:
            Cart(b);
            break;
        case MeshShape::Shelf:
            Shelf(b);
            break;
        default:
            BuildGarment(b, shape);
            break;
        }
    }
    mesh.doubleSided = shape == MeshShape::Plane || shape == MeshShape::Quad;
    mesh.labelAspect = LabelAspect(shape);
    return mesh;
}

} // namespace aisle
