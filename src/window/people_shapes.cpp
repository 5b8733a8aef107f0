#include "window/shape_makers.h"

#include <numbers>

namespace aisle {

namespace {

using namespace shape_detail;

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kHalfPi = kPi * 0.5f;

constexpr Color kHair{0.32f, 0.2f, 0.12f, 1.0f};
constexpr Color kTrousers{0.2f, 0.25f, 0.38f, 1.0f};
constexpr Color kShoes{0.15f, 0.13f, 0.12f, 1.0f};
constexpr Color kEyes{0.12f, 0.1f, 0.1f, 1.0f};
constexpr Color kMouth{0.7f, 0.32f, 0.3f, 1.0f};
constexpr Color kSleeve{0.25f, 0.45f, 0.85f, 1.0f};
// Faces and the mouth never take a material: a slot past any figure's list.
constexpr int kFaceSlot = 15;

// The figure's parts in the unit box: y from the soles (-0.5) to the crown
// (0.5); the body is 0.5 wide at most, so the arms fit beside it.
constexpr float kHeadY = 0.36f, kHeadRy = 0.115f, kHeadR = 0.28f;

void Head(MeshBuilder& b) {
    b.AddSphere({0, kHeadY, 0}, {kHeadR, kHeadRy, kHeadR}, kRoundSegments, kSphereRings);
    // The neck joins the head to the shoulders.
    b.AddFrustum({0, 0.2f, 0}, 0.08f, {0.1f, 0.1f}, {0.1f, 0.1f}, 8, false, false);
}

// Two eyes on the front (-z) of the head, in the current part's colour.
void Eyes(MeshBuilder& b) {
    for (float x : {-0.09f, 0.09f})
        b.AddSphere({x, kHeadY + 0.015f, -kHeadR * 0.93f}, {0.035f, 0.02f, 0.03f}, 8, 4);
}

void Smile(MeshBuilder& b) {
    b.BeginPart(kFaceSlot, kMouth, false);
    b.AddBox({0, kHeadY - 0.05f, -kHeadR * 0.95f}, {0.06f, 0.006f, 0.02f});
}

// The torso (clothes in `clothesSlot`), with arms hanging beside it.
void TorsoAndArms(MeshBuilder& b, int clothesSlot, bool label) {
    b.BeginPart(clothesSlot, Color::White(), label);
    b.AddFrustum({0, -0.12f, 0}, 0.3f, {0.3f, 0.42f}, {0.34f, 0.46f}, kRoundSegments, true, false,
                 label ? kPi * 0.6f : 0.0f);
    b.AddSphere({0, 0.18f, 0}, {0.34f, 0.06f, 0.46f}, kRoundSegments, kSphereRings / 2, 0.0f, kHalfPi);
    for (float side : {-1.0f, 1.0f}) {
        // Shoulder to wrist, a little out from the body.
        b.AddSphere({side * 0.37f, 0.15f, 0}, {0.1f, 0.04f, 0.2f}, 8, 4);
        b.AddFrustum({side * 0.4f, -0.1f, 0}, 0.25f, {0.07f, 0.16f}, {0.1f, 0.2f}, 8, false, false);
    }
}

// The head, its neck and the hands, all skin (slot 1).
void Skin(MeshBuilder& b) {
    b.BeginPart(1, kSkin, false, 0.15f);
    Head(b);
    for (float side : {-1.0f, 1.0f})
        b.AddSphere({side * 0.41f, -0.13f, 0}, {0.075f, 0.045f, 0.15f}, 8, 4);
}

void Legs(MeshBuilder& b) {
    b.AddFrustum({-0.15f, -0.47f, 0}, 0.36f, {0.13f, 0.2f}, {0.16f, 0.24f}, kRoundSegments / 2, true, true);
    b.AddFrustum({0.15f, -0.47f, 0}, 0.36f, {0.13f, 0.2f}, {0.16f, 0.24f}, kRoundSegments / 2, true, true);
}

void Shoes(MeshBuilder& b) {
    for (float x : {-0.15f, 0.15f})
        b.AddBox({x, -0.475f, -0.06f}, {0.14f, 0.025f, 0.3f});
}

void Person(MeshBuilder& b) {
    // Four parts in slot order: clothes 0 (with the label); skin 1; hair 2,
    // the eyes in its colour; trousers and shoes 3.
    TorsoAndArms(b, 0, true);
    Skin(b);
    b.BeginPart(2, kHair, false, 0.3f);
    // Hair over the crown and down the back of the head.
    b.AddSphere({0, kHeadY + 0.012f, 0.02f}, {kHeadR + 0.02f, kHeadRy + 0.008f, kHeadR + 0.02f},
                kRoundSegments, kSphereRings / 2, 0.15f, kHalfPi);
    b.AddSphere({0, kHeadY - 0.01f, 0.1f}, {kHeadR + 0.015f, kHeadRy, kHeadR * 0.8f}, kRoundSegments,
                kSphereRings / 2, -0.4f, 0.6f);
    Eyes(b);
    b.BeginPart(3, kTrousers, false);
    Legs(b);
    Shoes(b);
}

void Walker(MeshBuilder& b) {
    // A passer-by: Person's figure in a jacket (slot 5, the one each
    // passer-by tints) open over a shirt front (slot 0), with shoes (slot 4);
    // no hair piece, as the scene gives each passer-by several styles to show one of.
    b.BeginPart(0, Color::White(), false);
    b.AddBox({0, 0.02f, -0.44f}, {0.1f, 0.15f, 0.03f});
    TorsoAndArms(b, 5, false);
    Skin(b);
    b.BeginPart(kFaceSlot, kEyes, false, 0.6f);
    Eyes(b);
    Smile(b);
    b.BeginPart(3, kTrousers, false);
    Legs(b);
    b.BeginPart(4, kShoes, false, 0.4f);
    Shoes(b);
}

// The shopper's hand, fingers up: a mitten over the palm with the thumb out
// to the left, on a sleeve cuff (slot 1). Skin is slot 0, the hand's own colour.
void Hand(MeshBuilder& b) {
    b.BeginPart(0, kSkin, false, 0.2f);
    b.AddSphere({0.04f, -0.02f, 0}, {0.42f, 0.2f, 0.5f}, kRoundSegments, kSphereRings); // palm
    b.AddFrustum({0.04f, -0.02f, 0}, 0.3f, {0.42f, 0.5f}, {0.4f, 0.44f}, kRoundSegments, false, false);
    b.AddSphere({0.04f, 0.28f, 0}, {0.4f, 0.2f, 0.44f}, kRoundSegments, kSphereRings / 2, 0.0f, kHalfPi);
    // The thumb, leaning out and up from the palm's side.
    b.AddSphere({-0.3f, 0.02f, -0.1f}, {0.13f, 0.2f, 0.22f}, 8, 6);
    b.AddSphere({-0.38f, 0.17f, -0.12f}, {0.1f, 0.1f, 0.18f}, 8, 4);
    // Grooves between the fingers, across the back of the mitten.
    b.BeginPart(kFaceSlot, Color{0.85f, 0.62f, 0.5f, 1.0f}, false);
    for (float x : {-0.09f, 0.04f, 0.17f})
        b.AddBox({x, 0.3f, -0.43f}, {0.006f, 0.14f, 0.02f});
    b.BeginPart(1, kSleeve, false);
    b.AddFrustum({0.04f, -0.5f, 0}, 0.28f, {0.4f, 0.48f}, {0.36f, 0.44f}, kRoundSegments, true, false);
}

} // namespace

bool BuildPeopleShape(MeshShape shape, MeshBuilder& b) {
    switch (shape) {
    case MeshShape::Person:
        Person(b);
        return true;
    case MeshShape::Walker:
        Walker(b);
        return true;
    case MeshShape::Hand:
        Hand(b);
        return true;
    default:
        return false;
    }
}

} // namespace aisle
