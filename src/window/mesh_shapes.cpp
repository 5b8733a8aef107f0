#include "window/mesh_data.h"
#include "window/shape_makers.h"

#include <numbers>

namespace aisle {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kHalfPi = kPi * 0.5f;

// Few segments on purpose: the game's look is clean and low-poly.
using shape_detail::kRoundSegments;
using shape_detail::kSphereRings;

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
    b.BeginPart(0, Color::White(), true, 0.8f);
    b.AddFrustum({0, -0.5f, 0}, 0.62f, {0.5f, 0.5f}, {0.5f, 0.5f}, kRoundSegments, true, false, 0.0f, 4);
    b.AddFrustum({0, 0.12f, 0}, 0.18f, {0.5f, 0.5f}, {0.2f, 0.2f}, kRoundSegments, false, false);
    b.AddFrustum({0, 0.3f, 0}, 0.1f, {0.2f, 0.2f}, {0.2f, 0.2f}, kRoundSegments, false, false);
    b.BeginPart(1, kCap, false, 0.5f);
    b.AddFrustum({0, 0.4f, 0}, 0.1f, {0.24f, 0.24f}, {0.24f, 0.24f}, kRoundSegments, true, true);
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
        return kPi * 0.5f * 0.5f / 0.62f;
    case MeshShape::Person:
        return kPi * 0.6f * 0.32f / 0.3f;
    case MeshShape::Cart:
        return 1.0f / 0.7f;
    case MeshShape::Shelf:
        return 1.0f / 0.1f;
    default:
        return ProductLabelAspect(shape);
    }
}

} // namespace

MeshData BuildMesh(MeshShape shape) {
    MeshData mesh;
    {
        MeshBuilder b(mesh);
        if (!BuildProductShape(shape, b) && !BuildPeopleShape(shape, b)) switch (shape) {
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
    // Figures are built facing -z like every shape, then turned round: they
    // look along their forward (+z), the way they walk and turn to face.
    if (shape == MeshShape::Person || shape == MeshShape::Walker)
        for (MeshVertex& v : mesh.vertices) {
            v.position = {-v.position.x, v.position.y, -v.position.z};
            v.normal = {-v.normal.x, v.normal.y, -v.normal.z};
        }
    mesh.doubleSided = shape == MeshShape::Plane || shape == MeshShape::Quad;
    mesh.labelAspect = LabelAspect(shape);
    mesh.sideLabelAspect = ProductSideLabelAspect(shape);
    return mesh;
}

} // namespace aisle
