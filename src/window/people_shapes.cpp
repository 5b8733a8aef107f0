#include "window/shape_makers.h"

#include <cmath>
#include <glm/mat3x3.hpp>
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

// A smile under the eyes, in the current part's colour: three short bars on
// an upward arc, the outer ones leant up, on the front of the head.
void SmileCurve(MeshBuilder& b) {
    const float y = kHeadY - 0.05f, z = -kHeadR * 0.93f;
    b.AddBox({0, y, z}, {0.028f, 0.005f, 0.02f});
    for (float side : {-1.0f, 1.0f}) {
        const uint32_t first = b.vertexCount();
        b.AddBox({0, 0, 0}, {0.022f, 0.005f, 0.02f});
        // Lean up at the corners by about 35 degrees; a box turned about z
        // keeps its orientation, so the windings stay outward.
        const float c = 0.82f, s = 0.57f * side;
        b.TransformSince(first, glm::mat3(c, s, 0.0f, -s, c, 0.0f, 0.0f, 0.0f, 1.0f),
                         {side * 0.045f, y + 0.01f, z + 0.008f});
    }
}

void Smile(MeshBuilder& b) {
    b.BeginPart(kFaceSlot, kMouth, false);
    SmileCurve(b);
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
    // The eyes and the smile share the hair's part and colour, so the figure
    // stays four draws.
    Eyes(b);
    SmileCurve(b);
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

// One digit of the hand, built upright from its knuckle and then leant by
// `spread` (radians, toward -x, the thumb's side) and curled by `curl`
// toward the palm (+z): a tube with a round knuckle and a round tip, and a
// nail on the back of the tip in the nail part that follows.
struct Digit {
    glm::vec3 knuckle;
    float length, radius, spread, curl;
};

glm::mat3 DigitTurn(const Digit& d) {
    const float cs = std::cos(d.spread), ss = std::sin(d.spread);
    const float cc = std::cos(d.curl), sc = std::sin(d.curl);
    const glm::mat3 lean(cs, ss, 0.0f, -ss, cs, 0.0f, 0.0f, 0.0f, 1.0f);
    const glm::mat3 bend(1.0f, 0.0f, 0.0f, 0.0f, cc, sc, 0.0f, -sc, cc);
    return lean * bend;
}

void AddDigit(MeshBuilder& b, const Digit& d) {
    const uint32_t first = b.vertexCount();
    const float r = d.radius, shaft = d.length - r;
    b.AddSphere({0, 0, 0}, {r * 1.05f, r, r * 0.95f}, 8, 4);
    b.AddFrustum({0, 0, 0}, shaft, {r, r * 0.92f}, {r * 0.9f, r * 0.82f}, 8, false, false);
    b.AddSphere({0, shaft, 0}, {r * 0.9f, r, r * 0.82f}, 8, 4, 0.0f, kHalfPi);
    b.TransformSince(first, DigitTurn(d), d.knuckle);
}

void AddNail(MeshBuilder& b, const Digit& d) {
    const uint32_t first = b.vertexCount();
    const float r = d.radius;
    b.AddSphere({0, d.length - r * 1.6f, -r * 0.62f}, {r * 0.62f, r * 0.8f, r * 0.25f}, 8, 4);
    b.TransformSince(first, DigitTurn(d), d.knuckle);
}

// The shopper's right hand, seen from its back (-z) with the fingers up: a
// rounded palm, four fingers a little apart with their nails, the thumb out
// to the left, the wrist and a sleeve cuff (slot 1). Skin is slot 0, the
// hand's own colour. Built in metres and fitted to the unit box, so the
// scene gives it its size in metres (tools/store_floor.py) to get these proportions back.
void Hand(MeshBuilder& b) {
    const Digit digits[] = {
        {{-0.0255f, 0.028f, 0.0f}, 0.056f, 0.0088f, 0.17f, 0.12f},    // index
        {{-0.0085f, 0.03f, 0.0f}, 0.062f, 0.009f, 0.05f, 0.12f},      // middle
        {{0.0085f, 0.028f, 0.0f}, 0.057f, 0.0085f, -0.08f, 0.12f},    // ring
        {{0.0245f, 0.022f, 0.0f}, 0.046f, 0.0075f, -0.22f, 0.12f},    // little
        {{-0.033f, -0.006f, 0.002f}, 0.046f, 0.0105f, 0.78f, -0.15f}, // thumb
    };
    b.BeginPart(0, kSkin, false, 0.2f);
    // The palm: a rounded slab, thicker at the heel of the hand.
    b.AddFrustum({0, -0.03f, 0.002f}, 0.052f, {0.034f, 0.016f}, {0.037f, 0.014f}, kRoundSegments, false,
                 false);
    b.AddSphere({0, 0.022f, 0.002f}, {0.037f, 0.012f, 0.014f}, kRoundSegments, kSphereRings / 2, 0.0f,
                kHalfPi);
    b.AddSphere({0, -0.03f, 0.002f}, {0.034f, 0.01f, 0.016f}, kRoundSegments, kSphereRings / 2, -kHalfPi,
                0.0f);
    // The ball of the thumb swells out of the palm's lower left.
    b.AddSphere({-0.024f, -0.014f, 0.006f}, {0.016f, 0.024f, 0.014f}, 8, 6);
    for (const Digit& d : digits)
        AddDigit(b, d);
    // The wrist, narrower than the palm, into the cuff.
    b.AddFrustum({0, -0.07f, 0.002f}, 0.04f, {0.027f, 0.015f}, {0.032f, 0.015f}, kRoundSegments, false,
                 false);
    b.BeginPart(kFaceSlot, Color{1.0f, 0.88f, 0.84f, 1.0f}, false, 0.5f);
    for (const Digit& d : digits)
        AddNail(b, d);
    b.BeginPart(1, kSleeve, false);
    b.AddFrustum({0, -0.105f, 0.002f}, 0.045f, {0.039f, 0.022f}, {0.037f, 0.021f}, kRoundSegments, true,
                 false);
    b.AddFrustum({0, -0.064f, 0.002f}, 0.008f, {0.041f, 0.024f}, {0.041f, 0.024f}, kRoundSegments, true,
                 true);
    b.FitUnitBoxSince(0);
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
