// The map avatar's body and every garment it can wear. They share one frame,
// the avatar's own: the unit box is the figure's full height (soles at
// y = -0.5, the crown of the head at 0.5, the face towards -z), so each
// piece object sits on the model with the body's position and size and
// layers over the skin without being fitted. The figure is narrow in that
// box, which is why these shapes, unlike the props, do not fill it sideways.
//
// Material slots: 0 is a garment's main colour (the skin for the body), 1 its
// trim (cuffs, soles, buttons, bands), 2 the hair a hat lets show. The body's
// face features use slots the scene gives no material, so they keep their
// own colours.
#include "window/mesh_data.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numbers>

namespace aisle {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kHalfPi = kPi * 0.5f;
constexpr float kTwoPi = kPi * 2.0f;

constexpr int kSeg = 14;  // round segments: enough for a smooth silhouette at phone size
constexpr int kRings = 8; // sphere rings

constexpr Color kSkin{0.96f, 0.78f, 0.64f, 1.0f};
constexpr Color kEye{0.13f, 0.1f, 0.12f, 1.0f};
constexpr Color kLips{0.82f, 0.38f, 0.4f, 1.0f};
constexpr Color kBlush{0.97f, 0.62f, 0.6f, 1.0f};
constexpr Color kGleam{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color kBrow{0.3f, 0.2f, 0.14f, 1.0f};
constexpr Color kMain{0.8f, 0.8f, 0.82f, 1.0f};
constexpr Color kTrim{0.25f, 0.25f, 0.28f, 1.0f};
constexpr Color kHair{0.32f, 0.2f, 0.12f, 1.0f};
constexpr Color kCotton{0.97f, 0.97f, 0.95f, 1.0f};

// ---- the figure ----
// Heights and half widths of the body, in the frame above.
constexpr glm::vec3 kHeadCentre{0.0f, 0.405f, 0.0f};
constexpr glm::vec3 kHeadRadius{0.072f, 0.085f, 0.078f};
constexpr float kArmX = 0.122f;      // the arms hang at the sides, this far out
constexpr float kShoulderY = 0.275f; // the shoulder balls' centres
constexpr float kElbowY = 0.155f;
constexpr float kWristY = 0.035f;
constexpr float kLegX = 0.046f;
constexpr float kKneeY = -0.2f;
constexpr float kAnkleY = -0.46f;
constexpr float kSoleY = -0.5f;

// The torso's profile from the hips up: heights and the (x, z) half widths
// there; above the last ring a dome rounds the shoulders off.
struct Ring {
    float y;
    glm::vec2 r;
};
constexpr Ring kTorso[] = {
    {0.0f, {0.088f, 0.056f}}, {0.07f, {0.082f, 0.052f}}, {0.16f, {0.08f, 0.05f}}, {0.27f, {0.1f, 0.06f}}};
constexpr float kShoulderDome = 0.04f; // the dome's height over the last ring

glm::vec2 Grow(glm::vec2 r, float pad) {
    return r + glm::vec2(pad);
}

// The torso's radii at height y, on its profile.
glm::vec2 TorsoAt(float y) {
    if (y <= kTorso[0].y) return kTorso[0].r;
    for (size_t i = 1; i < std::size(kTorso); ++i) {
        if (y <= kTorso[i].y) {
            const float t = (y - kTorso[i - 1].y) / (kTorso[i].y - kTorso[i - 1].y);
            return kTorso[i - 1].r + (kTorso[i].r - kTorso[i - 1].r) * t;
        }
    }
    return kTorso[std::size(kTorso) - 1].r;
}

// A shell over the torso from `bottom` to the shoulders, `pad` off the skin.
// With `gap` > 0 it is open at the front over that half angle (an open
// jacket); a gap never reaches the shoulder dome, which closes over the back.
void TorsoShell(MeshBuilder& b, float pad, float bottom, float gap = 0.0f, bool dome = true) {
    float y = bottom;
    for (size_t i = 0; i < std::size(kTorso); ++i) {
        if (kTorso[i].y <= y) continue;
        const glm::vec2 r0 = Grow(TorsoAt(y), pad), r1 = Grow(kTorso[i].r, pad);
        const glm::vec3 base{0.0f, y, 0.0f};
        if (gap > 0.0f)
            b.AddFrustumArc(base, kTorso[i].y - y, r0, r1, kSeg, kPi + gap, kPi + kTwoPi - gap);
        else
            b.AddFrustum(base, kTorso[i].y - y, r0, r1, kSeg, i == 0 || y == bottom, false);
        y = kTorso[i].y;
    }
    if (!dome) return;
    const glm::vec2 top = Grow(kTorso[std::size(kTorso) - 1].r, pad);
    b.AddSphere({0.0f, y, 0.0f}, {top.x, kShoulderDome + pad, top.y}, kSeg, kRings / 2, 0.0f, kHalfPi);
}

// The hips and the seat, `pad` off the skin, from y = 0 to `top`.
void Seat(MeshBuilder& b, float pad, float top) {
    const glm::vec2 r0 = Grow(kTorso[0].r, pad);
    b.AddFrustum({0.0f, 0.0f, 0.0f}, top, r0, Grow(TorsoAt(top), pad), kSeg, false, false);
    b.AddSphere({0.0f, 0.0f, 0.0f}, {r0.x, 0.03f + pad, r0.y}, kSeg, kRings / 2, -kHalfPi, 0.0f);
}

template <class F> void BothSides(F&& f) {
    for (float side : {-1.0f, 1.0f})
        f(side);
}

// Sleeves down the arms from the shoulder to `endY`, `pad` off the skin.
void Sleeves(MeshBuilder& b, float pad, float endY) {
    BothSides([&](float s) {
        const float x = s * kArmX;
        b.AddSphere({x, kShoulderY, 0.0f}, glm::vec3(0.034f + pad * 0.6f), kSeg, kRings);
        const float upperFrom = std::max(endY, kElbowY);
        b.AddFrustum({x, upperFrom, 0.0f}, kShoulderY - upperFrom, glm::vec2(0.028f + pad + 0.002f),
                     glm::vec2(0.032f + pad), kSeg, endY >= kElbowY, false);
        if (endY >= kElbowY) return;
        b.AddSphere({x, kElbowY, 0.0f}, glm::vec3(0.028f + pad), kSeg, kRings);
        b.AddFrustum({x, endY, 0.0f}, kElbowY - endY, glm::vec2(0.023f + pad), glm::vec2(0.027f + pad), kSeg,
                     true, false);
    });
}

// A band round each sleeve's end: cuffs.
void Cuffs(MeshBuilder& b, float pad, float y, float height) {
    BothSides([&](float s) {
        b.AddFrustum({s * kArmX, y, 0.0f}, height, glm::vec2(0.025f + pad), glm::vec2(0.025f + pad), kSeg,
                     true, true);
    });
}

// Trouser legs from the hips down to `endY`, `pad` off the skin, widening
// below the knee by `flare`.
void TrouserLegs(MeshBuilder& b, float pad, float endY, float flare = 0.0f) {
    BothSides([&](float s) {
        const float x = s * kLegX;
        const float thighFrom = std::max(endY, kKneeY);
        b.AddFrustum({x, thighFrom, 0.0f}, 0.03f - thighFrom, glm::vec2(0.041f + pad), glm::vec2(0.05f + pad),
                     kSeg, true, false);
        if (endY >= kKneeY) return;
        b.AddFrustum({x, endY, 0.0f}, kKneeY - endY, glm::vec2(0.029f + pad + flare), glm::vec2(0.04f + pad),
                     kSeg, true, false);
    });
}

// A skirt from the waist at `topY` down to `endY`, flaring to `hem` radii.
void Skirt(MeshBuilder& b, float topY, float endY, glm::vec2 hem) {
    b.AddFrustum({0.0f, endY, 0.0f}, topY - endY, hem, Grow(TorsoAt(topY), 0.008f), kSeg, true, false);
}

void Belt(MeshBuilder& b, float y, float pad) {
    b.AddFrustum({0.0f, y, 0.0f}, 0.016f, Grow(TorsoAt(y), pad), Grow(TorsoAt(y + 0.016f), pad), kSeg, false,
                 false);
}

// ---- the body ----

void Body(MeshBuilder& b) {
    b.BeginPart(0, kSkin, false);
    b.AddSphere(kHeadCentre, kHeadRadius, kSeg, kRings);
    b.AddFrustum({0.0f, 0.29f, 0.0f}, 0.05f, glm::vec2(0.027f), glm::vec2(0.025f), kSeg, false, false);
    TorsoShell(b, 0.0f, 0.0f);
    b.AddSphere({0.0f, 0.0f, 0.0f}, {0.088f, 0.03f, 0.056f}, kSeg, kRings / 2, -kHalfPi, 0.0f);
    BothSides([&](float s) {
        const float x = s * kArmX;
        b.AddSphere({x, kShoulderY, 0.0f}, glm::vec3(0.034f), kSeg, kRings);
        b.AddFrustum({x, kElbowY, 0.0f}, kShoulderY - kElbowY, glm::vec2(0.028f), glm::vec2(0.032f), kSeg,
                     false, false);
        b.AddSphere({x, kElbowY, 0.0f}, glm::vec3(0.028f), kSeg, kRings);
        b.AddFrustum({x, kWristY, 0.0f}, kElbowY - kWristY, glm::vec2(0.022f), glm::vec2(0.027f), kSeg, false,
                     false);
        b.AddSphere({x, 0.0f, -0.004f}, {0.021f, 0.04f, 0.025f}, kSeg, kRings);               // the hand
        b.AddSphere({s * 0.072f, 0.4f, 0.0f}, {0.012f, 0.02f, 0.014f}, kSeg / 2, kRings / 2); // an ear
        const float lx = s * kLegX;
        b.AddFrustum({lx, kKneeY, 0.0f}, 0.22f, glm::vec2(0.038f), glm::vec2(0.05f), kSeg, false, false);
        b.AddSphere({lx, kKneeY, 0.0f}, glm::vec3(0.038f), kSeg, kRings);
        b.AddFrustum({lx, kAnkleY, 0.0f}, kKneeY - kAnkleY, glm::vec2(0.026f), glm::vec2(0.037f), kSeg, false,
                     false);
        b.AddBox({lx, kSoleY + 0.015f, -0.018f}, {0.024f, 0.015f, 0.045f}); // the bare foot
    });
    b.AddSphere({0.0f, 0.388f, -0.077f}, {0.009f, 0.011f, 0.008f}, kSeg / 2, kRings / 2); // the nose
    // The face: large eyes with a gleam, so it reads at phone size, brows,
    // lips and a blush, on the head's front.
    b.BeginPart(6, kEye, false);
    BothSides([&](float s) {
        b.AddSphere({s * 0.027f, 0.41f, -0.069f}, {0.013f, 0.017f, 0.009f}, kSeg, kRings);
    });
    b.BeginPart(7, kGleam, false);
    BothSides([&](float s) { b.AddSphere({s * 0.023f, 0.417f, -0.0775f}, glm::vec3(0.0045f), 6, 4); });
    b.BeginPart(8, kBrow, false);
    BothSides([&](float s) { b.AddBox({s * 0.027f, 0.441f, -0.068f}, {0.013f, 0.0025f, 0.004f}); });
    b.BeginPart(9, kLips, false);
    b.AddSphere({0.0f, 0.362f, -0.064f}, {0.015f, 0.005f, 0.006f}, kSeg, kRings);
    b.BeginPart(10, kBlush, false);
    BothSides([&](float s) {
        b.AddSphere({s * 0.045f, 0.378f, -0.053f}, {0.013f, 0.008f, 0.005f}, kSeg, 4);
    });
}

void Bra(MeshBuilder& b) {
    b.BeginPart(0, kMain, false);
    b.AddFrustum({0.0f, 0.205f, 0.0f}, 0.02f, Grow(TorsoAt(0.205f), 0.003f), Grow(TorsoAt(0.225f), 0.003f),
                 kSeg, false, false);
    BothSides([&](float s) {
        b.AddSphere({s * 0.038f, 0.232f, -0.048f}, {0.034f, 0.03f, 0.02f}, kSeg, kRings);
        b.AddBox({s * 0.05f, 0.272f, -0.058f}, {0.005f, 0.03f, 0.004f}); // a strap up to the shoulder
    });
}

void Briefs(MeshBuilder& b) {
    b.BeginPart(0, kMain, false);
    Seat(b, 0.003f, 0.06f);
    BothSides([&](float s) {
        b.AddFrustum({s * kLegX, -0.02f, 0.0f}, 0.04f, glm::vec2(0.054f), glm::vec2(0.055f), kSeg, false,
                     false);
    });
}

// The plain cotton tee under open tops, hugging the skin.
void Undershirt(MeshBuilder& b) {
    b.BeginPart(0, kCotton, false);
    TorsoShell(b, 0.004f, 0.03f);
    Sleeves(b, 0.004f, 0.22f);
}

// ---- hair ----
// A cap of hair over the crown; the face stays clear below the brows.
void HairCap(MeshBuilder& b, float pad) {
    b.AddSphere(kHeadCentre + glm::vec3(0.0f, 0.002f, 0.004f), kHeadRadius + glm::vec3(pad), kSeg, kRings / 2,
                0.35f, kHalfPi);
}

// Hair falling round the sides and back from the crown to `endY`; the face
// is left open over the front half angle `face`.
void HairFall(MeshBuilder& b, float endY, float pad, float face = 1.05f, float flare = 0.0f) {
    const glm::vec2 r{kHeadRadius.x + pad, kHeadRadius.z + pad};
    b.AddFrustumArc({0.0f, endY, 0.004f}, 0.445f - endY, r + glm::vec2(flare), r, kSeg, kPi + face,
                    kPi + kTwoPi - face);
    // Hair down to the jaw or longer has locks down the sides of the face,
    // so it has body seen from the front.
    if (endY > 0.35f) return;
    const float lockTop = 0.44f, lockBottom = std::max(endY, 0.33f);
    BothSides([&](float s) {
        b.AddSphere({s * (r.x + flare * 0.5f - 0.012f), (lockTop + lockBottom) * 0.5f, -0.03f},
                    {0.011f + flare * 0.5f, (lockTop - lockBottom) * 0.5f, 0.026f}, kSeg / 2, kRings);
    });
    // Below the head, long hair lies over the back.
    if (endY < 0.33f)
        b.AddSphere({0.0f, (0.4f + endY) * 0.5f, 0.05f}, {r.x + flare * 0.5f, (0.4f - endY) * 0.5f, 0.04f},
                    kSeg, kRings);
}

void Fringe(MeshBuilder& b, float pad) {
    b.AddSphere({0.0f, 0.452f, -0.052f}, {0.058f + pad, 0.018f, 0.03f}, kSeg, kRings);
}

void HairBob(MeshBuilder& b) {
    b.BeginPart(0, kHair, false);
    HairCap(b, 0.008f);
    HairFall(b, 0.33f, 0.012f, 1.0f, 0.008f);
    Fringe(b, 0.0f);
}

void HairLong(MeshBuilder& b) {
    b.BeginPart(0, kHair, false);
    HairCap(b, 0.008f);
    HairFall(b, 0.2f, 0.012f, 1.05f, 0.016f);
    Fringe(b, 0.0f);
}

void HairBun(MeshBuilder& b) {
    b.BeginPart(0, kHair, false);
    HairCap(b, 0.006f);
    HairFall(b, 0.37f, 0.008f, 1.25f);
    b.AddSphere({0.0f, 0.5f - 0.035f, 0.05f}, glm::vec3(0.034f), kSeg, kRings);
}

void HairPonytail(MeshBuilder& b) {
    b.BeginPart(0, kHair, false);
    HairCap(b, 0.006f);
    HairFall(b, 0.37f, 0.008f, 1.25f);
    b.AddSphere({0.0f, 0.44f, 0.09f}, glm::vec3(0.022f), kSeg, kRings);
    b.AddFrustum({0.0f, 0.3f, 0.1f}, 0.13f, {0.012f, 0.012f}, {0.024f, 0.022f}, kSeg, true, false);
    b.BeginPart(1, kTrim, false); // the band
    b.AddFrustum({0.0f, 0.425f, 0.096f}, 0.012f, glm::vec2(0.022f), glm::vec2(0.022f), kSeg, true, true);
}

void HairCurls(MeshBuilder& b) {
    // A crown of round curls over the top, sides and back.
    b.BeginPart(0, kHair, false);
    HairCap(b, 0.008f);
    for (int i = 0; i < 9; ++i) {
        const float a = kPi + 0.95f + static_cast<float>(i) * (kTwoPi - 1.9f) / 8.0f;
        const glm::vec3 at{-std::sin(a) * 0.082f, 0.4f, std::cos(a) * 0.086f};
        b.AddSphere(at, glm::vec3(0.028f), kSeg / 2, kRings / 2);
    }
    for (int i = 0; i < 5; ++i) {
        const float x = -0.05f + 0.025f * static_cast<float>(i);
        b.AddSphere({x, 0.462f, -0.05f}, glm::vec3(0.024f), kSeg / 2, kRings / 2);
    }
}

void HairCrop(MeshBuilder& b) {
    b.BeginPart(0, kHair, false);
    HairCap(b, 0.005f);
    HairFall(b, 0.385f, 0.004f, 1.35f);
    b.AddSphere({0.01f, 0.47f, -0.045f}, {0.05f, 0.022f, 0.035f}, kSeg, kRings); // the quiff
}

// ---- hats (with the hair they let show, slot 2) ----

void HatCap(MeshBuilder& b) {
    b.BeginPart(0, kMain, false);
    b.AddSphere({0.0f, 0.43f, 0.0f}, {0.081f, 0.068f, 0.086f}, kSeg, kRings / 2, 0.0f, kHalfPi);
    b.BeginPart(1, kTrim, false);
    b.AddSphere({0.0f, 0.432f, -0.1f}, {0.065f, 0.006f, 0.055f}, kSeg, kRings); // the peak
    b.AddSphere({0.0f, 0.49f, 0.0f}, glm::vec3(0.008f), 6, 4);                  // the button
    b.BeginPart(2, kHair, false);
    HairFall(b, 0.36f, 0.006f, 1.2f);
}

void HatBeanie(MeshBuilder& b) {
    b.BeginPart(0, kMain, false);
    b.AddSphere({0.0f, 0.425f, 0.0f}, {0.082f, 0.075f, 0.087f}, kSeg, kRings / 2, 0.0f, kHalfPi);
    b.BeginPart(1, kTrim, false);
    b.AddFrustum({0.0f, 0.41f, 0.0f}, 0.03f, {0.085f, 0.09f}, {0.085f, 0.09f}, kSeg, false, false);
    b.AddSphere({0.0f, 0.5f - 0.02f, 0.0f}, glm::vec3(0.02f), kSeg, kRings); // the pompom
    b.BeginPart(2, kHair, false);
    HairFall(b, 0.34f, 0.008f, 1.1f);
}

void HatSun(MeshBuilder& b) {
    b.BeginPart(0, kMain, false);
    b.AddSphere({0.0f, 0.44f, 0.0f}, {0.078f, 0.055f, 0.083f}, kSeg, kRings / 2, 0.0f, kHalfPi);
    b.AddFrustum({0.0f, 0.437f, 0.0f}, 0.006f, {0.17f, 0.17f}, {0.16f, 0.16f}, kSeg, true, true); // the brim
    b.BeginPart(1, kTrim, false);
    b.AddFrustum({0.0f, 0.443f, 0.0f}, 0.016f, {0.08f, 0.085f}, {0.079f, 0.084f}, kSeg, false, false);
    b.BeginPart(2, kHair, false);
    HairFall(b, 0.22f, 0.012f, 1.05f, 0.016f);
}

void HatFedora(MeshBuilder& b) {
    b.BeginPart(0, kMain, false);
    b.AddFrustum({0.0f, 0.44f, 0.0f}, 0.055f, {0.076f, 0.082f}, {0.064f, 0.07f}, kSeg, false, true);
    b.AddFrustum({0.0f, 0.437f, 0.0f}, 0.005f, {0.125f, 0.13f}, {0.12f, 0.125f}, kSeg, true, true);
    b.BeginPart(1, kTrim, false);
    b.AddFrustum({0.0f, 0.444f, 0.0f}, 0.014f, {0.077f, 0.083f}, {0.075f, 0.081f}, kSeg, false, false);
    b.BeginPart(2, kHair, false);
    HairFall(b, 0.37f, 0.006f, 1.25f);
}

// ---- tops ----

void TopTee(MeshBuilder& b) {
    b.BeginPart(0, kMain, false);
    TorsoShell(b, 0.008f, 0.03f);
    Sleeves(b, 0.008f, 0.2f);
    b.BeginPart(1, kTrim, false); // the neckline
    b.AddFrustum({0.0f, 0.3f, -0.004f}, 0.014f, {0.034f, 0.032f}, {0.032f, 0.03f}, kSeg, false, false);
}

void TopTank(MeshBuilder& b) {
    b.BeginPart(0, kMain, false);
    TorsoShell(b, 0.007f, 0.03f, 0.0f, false);
    BothSides([&](float s) {
        b.AddBox({s * 0.045f, 0.29f, -0.03f}, {0.014f, 0.022f, 0.035f}); // the straps over the shoulders
        b.AddBox({s * 0.045f, 0.29f, 0.03f}, {0.014f, 0.022f, 0.035f});
    });
    b.BeginPart(1, kTrim, false);
    b.AddFrustum({0.0f, 0.262f, 0.0f}, 0.01f, Grow(TorsoAt(0.262f), 0.009f), Grow(TorsoAt(0.27f), 0.009f),
                 kSeg, false, false);
}

void TopSweater(MeshBuilder& b) {
    b.BeginPart(0, kMain, false);
    TorsoShell(b, 0.011f, 0.02f);
    Sleeves(b, 0.01f, 0.045f);
    b.BeginPart(1, kTrim, false); // ribbed hem, cuffs and collar
    b.AddFrustum({0.0f, 0.005f, 0.0f}, 0.025f, Grow(TorsoAt(0.005f), 0.014f), Grow(TorsoAt(0.03f), 0.014f),
                 kSeg, true, false);
    Cuffs(b, 0.01f, 0.035f, 0.022f);
    b.AddFrustum({0.0f, 0.3f, 0.0f}, 0.026f, glm::vec2(0.038f), glm::vec2(0.034f), kSeg, false, false);
}

void TopHoodie(MeshBuilder& b) {
    b.BeginPart(0, kMain, false);
    TorsoShell(b, 0.013f, 0.0f);
    Sleeves(b, 0.012f, 0.045f);
    b.AddSphere({0.0f, 0.31f, 0.07f}, {0.075f, 0.04f, 0.04f}, kSeg, kRings); // the hood, down
    b.BeginPart(1, kTrim, false);
    b.AddBox({0.0f, 0.09f, -0.066f}, {0.05f, 0.035f, 0.004f}); // the pocket
    BothSides([&](float s) { b.AddBox({s * 0.018f, 0.25f, -0.078f}, {0.003f, 0.035f, 0.003f}); }); // strings
    Cuffs(b, 0.012f, 0.035f, 0.02f);
}

void TopShirt(MeshBuilder& b) {
    b.BeginPart(0, kMain, false);
    TorsoShell(b, 0.009f, 0.02f);
    Sleeves(b, 0.009f, 0.045f);
    b.BeginPart(1, kTrim, false);
    BothSides([&](float s) { // the collar points
        b.AddBox({s * 0.022f, 0.3f, -0.036f}, {0.02f, 0.012f, 0.006f});
    });
    for (int i = 0; i < 4; ++i) // the buttons down the front
        b.AddSphere({0.0f, 0.08f + 0.055f * static_cast<float>(i), -0.067f + (i == 3 ? -0.005f : 0.0f)},
                    glm::vec3(0.005f), 6, 4);
    Cuffs(b, 0.009f, 0.035f, 0.018f);
}

// An open top over the undershirt: the front gap and the sleeves' length
// make the style.
void OpenTop(MeshBuilder& b, float pad, float bottom, float gap, float sleeveEnd) {
    b.BeginPart(0, kMain, false);
    TorsoShell(b, pad, bottom, gap);
    if (sleeveEnd < kShoulderY) Sleeves(b, pad, sleeveEnd);
}

void TopJacket(MeshBuilder& b) {
    OpenTop(b, 0.014f, 0.0f, 0.32f, 0.045f);
    b.BeginPart(1, kTrim, false);
    BothSides([&](float s) {
        b.AddBox({s * 0.06f, 0.15f, -0.07f}, {0.018f, 0.012f, 0.004f});
    }); // chest pockets
    Cuffs(b, 0.014f, 0.035f, 0.016f);
    b.AddFrustum({0.0f, 0.296f, 0.0f}, 0.03f, glm::vec2(0.045f), glm::vec2(0.042f), kSeg, false, false);
}

void TopBlazer(MeshBuilder& b) {
    OpenTop(b, 0.013f, -0.03f, 0.36f, 0.045f);
    b.BeginPart(1, kTrim, false);
    BothSides([&](float s) { // the lapels
        b.AddBox({s * 0.036f, 0.24f, -0.069f}, {0.012f, 0.045f, 0.004f});
    });
    b.AddSphere({0.026f, 0.1f, -0.067f}, glm::vec3(0.006f), 6, 4); // the button
}

void TopVest(MeshBuilder& b) {
    OpenTop(b, 0.012f, 0.03f, 0.42f, 1.0f);
    b.BeginPart(1, kTrim, false);
    BothSides([&](float s) { b.AddBox({s * 0.058f, 0.1f, -0.062f}, {0.016f, 0.012f, 0.004f}); });
}

void TopPuffer(MeshBuilder& b) {
    // Closed and quilted: bands of padding one over another.
    b.BeginPart(0, kMain, false);
    for (int i = 0; i < 4; ++i) {
        const float y0 = 0.0f + 0.07f * static_cast<float>(i);
        b.AddFrustum({0.0f, y0, 0.0f}, 0.07f, Grow(TorsoAt(y0), 0.024f), Grow(TorsoAt(y0 + 0.07f), 0.018f),
                     kSeg, i == 0, false);
    }
    const glm::vec2 top = Grow(kTorso[std::size(kTorso) - 1].r, 0.02f);
    b.AddSphere({0.0f, 0.28f, 0.0f}, {top.x, kShoulderDome + 0.02f, top.y}, kSeg, kRings / 2, 0.0f, kHalfPi);
    Sleeves(b, 0.02f, 0.045f);
    b.BeginPart(1, kTrim, false);
    b.AddFrustum({0.0f, 0.3f, 0.0f}, 0.035f, glm::vec2(0.05f), glm::vec2(0.046f), kSeg, false,
                 true);                                        // collar
    b.AddBox({0.0f, 0.15f, -0.085f}, {0.004f, 0.14f, 0.004f}); // zip
}

// ---- two-slot pieces ----

void DressShort(MeshBuilder& b) {
    b.BeginPart(0, kMain, false);
    TorsoShell(b, 0.007f, 0.1f, 0.0f, false);
    Skirt(b, 0.1f, -0.16f, {0.14f, 0.115f});
    BothSides([&](float s) { b.AddBox({s * 0.05f, 0.29f, 0.0f}, {0.012f, 0.02f, 0.06f}); }); // the straps
    b.BeginPart(1, kTrim, false);
    Belt(b, 0.1f, 0.01f);
}

void DressGown(MeshBuilder& b) {
    b.BeginPart(0, kMain, false);
    TorsoShell(b, 0.007f, 0.1f, 0.0f, false);
    Skirt(b, 0.1f, kSoleY + 0.025f, {0.19f, 0.17f});
    BothSides([&](float s) { b.AddBox({s * 0.05f, 0.29f, 0.0f}, {0.012f, 0.02f, 0.06f}); });
    b.BeginPart(1, kTrim, false);
    Belt(b, 0.1f, 0.01f);
    b.AddSphere({0.03f, 0.11f, -0.064f}, {0.018f, 0.014f, 0.008f}, kSeg, kRings); // a bow
}

void Overalls(MeshBuilder& b) {
    b.BeginPart(0, kMain, false);
    Seat(b, 0.01f, 0.11f);
    TrouserLegs(b, 0.01f, kAnkleY + 0.01f, 0.004f);
    b.AddBox({0.0f, 0.18f, -0.06f}, {0.055f, 0.07f, 0.006f}); // the bib
    BothSides([&](float s) {
        b.AddBox({s * 0.045f, 0.28f, -0.058f}, {0.01f, 0.04f, 0.004f});
        b.AddBox({s * 0.045f, 0.2f, 0.066f}, {0.01f, 0.1f, 0.004f});
    });
    b.BeginPart(1, kTrim, false);
    BothSides([&](float s) { b.AddSphere({s * 0.045f, 0.24f, -0.065f}, glm::vec3(0.007f), 6, 4); });
    b.AddBox({0.0f, 0.17f, -0.067f}, {0.025f, 0.02f, 0.002f}); // the pocket on the bib
    b.BeginPart(2, kCotton, false);                            // the tee worn under them
    TorsoShell(b, 0.005f, 0.1f);
    Sleeves(b, 0.005f, 0.2f);
}

// ---- legs ----

void PantsJeans(MeshBuilder& b) {
    b.BeginPart(0, kMain, false);
    Seat(b, 0.009f, 0.075f);
    TrouserLegs(b, 0.009f, kAnkleY + 0.01f, 0.003f);
    b.BeginPart(1, kTrim, false);
    Belt(b, 0.07f, 0.011f);
}

void PantsSlim(MeshBuilder& b) {
    b.BeginPart(0, kMain, false);
    Seat(b, 0.007f, 0.08f);
    TrouserLegs(b, 0.007f, kAnkleY + 0.02f);
    b.BeginPart(1, kTrim, false);
    BothSides([&](float s) { // the pressed creases down the front
        b.AddBox({s * kLegX, -0.2f, -0.046f}, {0.002f, 0.23f, 0.002f});
    });
}

void PantsShorts(MeshBuilder& b) {
    b.BeginPart(0, kMain, false);
    Seat(b, 0.009f, 0.075f);
    TrouserLegs(b, 0.012f, -0.1f);
    b.BeginPart(1, kTrim, false);
    Belt(b, 0.07f, 0.011f);
    BothSides([&](float s) { // turned-up hems
        b.AddFrustum({s * kLegX, -0.1f, 0.0f}, 0.014f, glm::vec2(0.058f), glm::vec2(0.058f), kSeg, true,
                     false);
    });
}

void SkirtMini(MeshBuilder& b) {
    b.BeginPart(0, kMain, false);
    Skirt(b, 0.085f, -0.1f, {0.125f, 0.1f});
    b.BeginPart(1, kTrim, false);
    Belt(b, 0.07f, 0.01f);
}

void SkirtMidi(MeshBuilder& b) {
    b.BeginPart(0, kMain, false);
    Skirt(b, 0.085f, -0.32f, {0.16f, 0.14f});
    b.BeginPart(1, kTrim, false);
    Belt(b, 0.07f, 0.01f);
}

void PantsCargo(MeshBuilder& b) {
    b.BeginPart(0, kMain, false);
    Seat(b, 0.012f, 0.075f);
    TrouserLegs(b, 0.013f, kAnkleY + 0.01f, 0.004f);
    b.BeginPart(1, kTrim, false);
    BothSides([&](float s) { // the side pockets
        b.AddBox({s * (kLegX + 0.058f), -0.12f, 0.0f}, {0.008f, 0.035f, 0.026f});
    });
    Belt(b, 0.07f, 0.014f);
}

// ---- shoes ----

// A shoe's body round each foot: `height` over the sole, `pad` off the foot.
void ShoeUppers(MeshBuilder& b, float pad, float height) {
    BothSides([&](float s) {
        const float x = s * kLegX;
        b.AddBox({x, kSoleY + 0.008f + height * 0.5f, -0.018f}, {0.024f + pad, height * 0.5f, 0.045f + pad});
        b.AddSphere({x, kSoleY + 0.012f, -0.06f}, {0.025f + pad, 0.02f, 0.018f}, kSeg / 2, kRings / 2, 0.0f,
                    kHalfPi); // the rounded toe
    });
}

void Soles(MeshBuilder& b, float pad, float thickness) {
    BothSides([&](float s) {
        b.AddBox({s * kLegX, kSoleY + thickness * 0.5f, -0.02f},
                 {0.026f + pad, thickness * 0.5f, 0.05f + pad});
    });
}

void ShoesSneakers(MeshBuilder& b) {
    b.BeginPart(0, kMain, false);
    ShoeUppers(b, 0.005f, 0.032f);
    BothSides([&](float s) {
        b.AddFrustum({s * kLegX, kSoleY + 0.02f, 0.0f}, 0.03f, glm::vec2(0.032f), glm::vec2(0.03f), kSeg,
                     false, false);
    });
    b.BeginPart(1, kCotton, false);
    Soles(b, 0.007f, 0.012f);
}

void ShoesBoots(MeshBuilder& b) {
    b.BeginPart(0, kMain, false);
    ShoeUppers(b, 0.005f, 0.032f);
    BothSides([&](float s) {
        b.AddFrustum({s * kLegX, kSoleY + 0.02f, 0.0f}, 0.075f, glm::vec2(0.034f), glm::vec2(0.033f), kSeg,
                     false, true);
    });
    b.BeginPart(1, kTrim, false);
    Soles(b, 0.007f, 0.014f);
}

void ShoesTallBoots(MeshBuilder& b) {
    b.BeginPart(0, kMain, false);
    ShoeUppers(b, 0.005f, 0.032f);
    BothSides([&](float s) {
        b.AddFrustum({s * kLegX, kSoleY + 0.02f, 0.0f}, kKneeY + 0.02f - kSoleY, glm::vec2(0.033f),
                     glm::vec2(0.045f), kSeg, false, true);
    });
    b.BeginPart(1, kTrim, false);
    Soles(b, 0.007f, 0.014f);
    BothSides([&](float s) {
        b.AddFrustum({s * kLegX, kKneeY + 0.0f, 0.0f}, 0.02f, glm::vec2(0.046f), glm::vec2(0.047f), kSeg,
                     false, true);
    });
}

void ShoesHeels(MeshBuilder& b) {
    b.BeginPart(0, kMain, false);
    ShoeUppers(b, 0.002f, 0.018f);
    b.BeginPart(1, kTrim, false);
    BothSides([&](float s) {
        b.AddBox({s * kLegX, kSoleY + 0.02f, 0.02f}, {0.008f, 0.02f, 0.008f}); // the heel
    });
}

void ShoesSandals(MeshBuilder& b) {
    b.BeginPart(1, kTrim, false);
    Soles(b, 0.004f, 0.01f);
    b.BeginPart(0, kMain, false);
    BothSides([&](float s) {
        const float x = s * kLegX;
        b.AddBox({x, kSoleY + 0.022f, -0.045f}, {0.027f, 0.006f, 0.008f}); // across the toes
        b.AddFrustum({x, kSoleY + 0.03f, 0.0f}, 0.01f, glm::vec2(0.029f), glm::vec2(0.028f), kSeg, false,
                     false);
    });
}

void ShoesLoafers(MeshBuilder& b) {
    b.BeginPart(0, kMain, false);
    ShoeUppers(b, 0.004f, 0.026f);
    b.BeginPart(1, kTrim, false);
    Soles(b, 0.006f, 0.008f);
    BothSides([&](float s) {
        b.AddBox({s * kLegX, kSoleY + 0.036f, -0.05f}, {0.02f, 0.003f, 0.006f});
    }); // the bar
}

} // namespace

bool IsGarmentShape(MeshShape shape) {
    return shape >= MeshShape::AvatarBody && shape <= MeshShape::ShoesLoafers;
}

void BuildGarment(MeshBuilder& b, MeshShape shape) {
    using S = MeshShape;
    switch (shape) {
    case S::AvatarBody:
        return Body(b);
    case S::AvatarBra:
        return Bra(b);
    case S::AvatarBriefs:
        return Briefs(b);
    case S::AvatarUndershirt:
        return Undershirt(b);
    case S::HairBob:
        return HairBob(b);
    case S::HairLong:
        return HairLong(b);
    case S::HairBun:
        return HairBun(b);
    case S::HairPonytail:
        return HairPonytail(b);
    case S::HairCurls:
        return HairCurls(b);
    case S::HairCrop:
        return HairCrop(b);
    case S::HatCap:
        return HatCap(b);
    case S::HatBeanie:
        return HatBeanie(b);
    case S::HatSun:
        return HatSun(b);
    case S::HatFedora:
        return HatFedora(b);
    case S::TopTee:
        return TopTee(b);
    case S::TopTank:
        return TopTank(b);
    case S::TopSweater:
        return TopSweater(b);
    case S::TopHoodie:
        return TopHoodie(b);
    case S::TopShirt:
        return TopShirt(b);
    case S::TopJacket:
        return TopJacket(b);
    case S::TopBlazer:
        return TopBlazer(b);
    case S::TopVest:
        return TopVest(b);
    case S::TopPuffer:
        return TopPuffer(b);
    case S::DressShort:
        return DressShort(b);
    case S::DressGown:
        return DressGown(b);
    case S::Overalls:
        return Overalls(b);
    case S::PantsJeans:
        return PantsJeans(b);
    case S::PantsSlim:
        return PantsSlim(b);
    case S::PantsShorts:
        return PantsShorts(b);
    case S::SkirtMini:
        return SkirtMini(b);
    case S::SkirtMidi:
        return SkirtMidi(b);
    case S::PantsCargo:
        return PantsCargo(b);
    case S::ShoesSneakers:
        return ShoesSneakers(b);
    case S::ShoesBoots:
        return ShoesBoots(b);
    case S::ShoesTallBoots:
        return ShoesTallBoots(b);
    case S::ShoesHeels:
        return ShoesHeels(b);
    case S::ShoesSandals:
        return ShoesSandals(b);
    case S::ShoesLoafers:
        return ShoesLoafers(b);
    default:
        return; // not a garment: the props are built in mesh_shapes.cpp
    }
}

} // namespace aisle
