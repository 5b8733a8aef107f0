#pragma once
// The built-in shapes as triangle meshes, generated on the CPU. Every shape
// fills the box from -0.5 to 0.5 on each axis (a plane and a quad are flat in
// it), so a renderer's `size` is simply a scale.
//
// A mesh is split into parts, one draw each: a composite such as the person
// has a body, a head and a hair piece, and part k takes the renderer's
// material k when it has one, else the part's own colour.
#include "platform/color.h"
#include "platform/renderer.h"

#include <cstdint>
#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <vector>

namespace aisle {

struct MeshVertex {
    glm::vec3 position{0.0f};
    glm::vec3 normal{0.0f, 1.0f, 0.0f};
    glm::vec2 uv{0.0f};
    // Where the renderer's label text is printed: 0..1 across the label's
    // face, and kNoLabel on surfaces that carry none.
    glm::vec2 labelUv{kNoLabel};
    static constexpr float kNoLabel = -1.0f;
};

struct MeshPart {
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
    int materialSlot = 0;                 // which of the renderer's materials paints it
    Color fallbackColor = Color::White(); // when the renderer has no material of that slot
    bool textured = true;                 // whether the material's texture applies
    // How glossy it is, 0 matte to 1 like glass; a material's "_Glossiness" overrides it.
    float gloss = 0.0f;
    // Only the art printed on it shows: a sticker on a round fruit.
    bool sticker = false;
    // Its label band repeats round it (label u past 1 starts over), so a
    // round pack shows its art whichever way it is turned.
    bool wrapLabel = false;
};

struct MeshData {
    std::vector<MeshVertex> vertices;
    std::vector<uint32_t> indices; // triangles, outward faces wound so cross(b - a, c - a) is the normal
    std::vector<MeshPart> parts;
    bool doubleSided = false; // flat shapes are seen from both sides
    // The label's width over height on a unit-size mesh, for laying out its
    // text: on the front and back, and on the left and right faces.
    float labelAspect = 1.0f;
    float sideLabelAspect = 1.0f;
};

MeshData BuildMesh(MeshShape shape);

class MeshBuilder;
// The avatar's body and garments (garment_shapes.cpp), a block of shapes of
// their own, AvatarBody to ShoesLoafers; BuildMesh hands them over.
bool IsGarmentShape(MeshShape shape);
void BuildGarment(MeshBuilder& b, MeshShape shape);

// Composes meshes from solids; the shapes above are built with it.
class MeshBuilder {
  public:
    explicit MeshBuilder(MeshData& out) : out_(out) {}
    ~MeshBuilder() { EndPart(); }
    MeshBuilder(const MeshBuilder&) = delete;
    MeshBuilder& operator=(const MeshBuilder&) = delete;

    // Starts a new part; solids added after it belong to it.
    void BeginPart(int materialSlot, Color fallbackColor, bool textured = true, float gloss = 0.0f);
    // The current part shows only where its art is drawn.
    void MarkSticker();

    enum LabelFaces : unsigned { kNoLabelFaces = 0, kFrontLabel = 1, kBackLabel = 2, kSideLabels = 4 };
    // A box with flat faces; the front is the -z face, the side a camera
    // looking along +z sees.
    void AddBox(glm::vec3 center, glm::vec3 half, unsigned labelFaces = kNoLabelFaces);
    // A tube along y with radii (x, z) that may differ at its two ends, with
    // optional caps. With `labelArc` > 0 the label wraps the front of its
    // side over that many radians; with `labelCopies` > 0 it goes all round,
    // that many times, one copy centred on the front (and the part wraps its label).
    void AddFrustum(glm::vec3 baseCenter, float height, glm::vec2 baseRadius, glm::vec2 topRadius,
                    int segments, bool bottomCap, bool topCap, float labelArc = 0.0f, int labelCopies = 0);
    // The side of such a tube between two angles only, open along its
    // edges: 0 is the back (+z), pi the front (-z), growing through -x. An
    // open jacket is the arc from just past the front round to just before it.
    void AddFrustumArc(glm::vec3 baseCenter, float height, glm::vec2 baseRadius, glm::vec2 topRadius,
                       int segments, float fromAngle, float toAngle);
    // The part of an ellipsoid between two latitudes (radians, -pi/2 .. pi/2).
    void AddSphere(glm::vec3 center, glm::vec3 radius, int segments, int rings,
                   float fromLatitude = -1.5707964f, float toLatitude = 1.5707964f);
    // A flat rectangle through `center`, spanned by `u` and `v` (half sizes
    // included): u points to the right and v upwards for whoever looks at
    // its front.
    void AddQuad(glm::vec3 center, glm::vec3 u, glm::vec3 v, bool label);
    // One flat triangle facing `outward` (its winding follows).
    void AddFlatTriangle(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 outward);

    // For solids that do not lie along an axis (a finger, a thumb): build
    // them upright, then move every vertex from `firstVertex` on by
    // p' = linear * p + offset, their normals following. `linear` must keep
    // orientation (a positive determinant), so the windings stay outward.
    uint32_t vertexCount() const { return static_cast<uint32_t>(out_.vertices.size()); }
    void TransformSince(uint32_t firstVertex, const glm::mat3& linear, glm::vec3 offset);
    // Scales and moves the vertices from `firstVertex` on so that their
    // bounds fill the unit box, and returns the size they had.
    glm::vec3 FitUnitBoxSince(uint32_t firstVertex);

  private:
    void EndPart();
    void AddTubeSide(glm::vec3 base, float height, glm::vec2 r0, glm::vec2 r1, int segments, float fromAngle,
                     float toAngle, float labelArc);
    uint32_t AddVertex(const MeshVertex& v);
    void AddTriangle(uint32_t a, uint32_t b, uint32_t c);

    MeshData& out_;
    bool partOpen_ = false;
};

} // namespace aisle
