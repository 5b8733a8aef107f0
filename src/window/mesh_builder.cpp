#include "window/mesh_data.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/matrix.hpp>
#include <numbers>

namespace aisle {

namespace {
constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kTwoPi = 2.0f * kPi;
} // namespace

void MeshBuilder::BeginPart(int materialSlot, Color fallbackColor, bool textured, float gloss) {
    EndPart();
    MeshPart part;
    part.firstIndex = static_cast<uint32_t>(out_.indices.size());
    part.materialSlot = materialSlot;
    part.fallbackColor = fallbackColor;
    part.textured = textured;
    part.gloss = gloss;
    out_.parts.push_back(part);
    partOpen_ = true;
}

void MeshBuilder::MarkSticker() {
    if (partOpen_) out_.parts.back().sticker = true;
}

void MeshBuilder::EndPart() {
    if (!partOpen_) return;
    MeshPart& part = out_.parts.back();
    part.indexCount = static_cast<uint32_t>(out_.indices.size()) - part.firstIndex;
    partOpen_ = false;
}

uint32_t MeshBuilder::AddVertex(const MeshVertex& v) {
    out_.vertices.push_back(v);
    return static_cast<uint32_t>(out_.vertices.size() - 1);
}

void MeshBuilder::AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
    // Winding follows the normals, so each solid can list its corners in
    // whatever order is easiest and still face outwards.
    const MeshVertex& va = out_.vertices[a];
    const MeshVertex& vb = out_.vertices[b];
    const MeshVertex& vc = out_.vertices[c];
    const glm::vec3 face = glm::cross(vb.position - va.position, vc.position - va.position);
    if (glm::dot(face, va.normal + vb.normal + vc.normal) < 0.0f) std::swap(b, c);
    out_.indices.insert(out_.indices.end(), {a, b, c});
}

void MeshBuilder::AddQuad(glm::vec3 center, glm::vec3 u, glm::vec3 v, bool label) {
    // The world is left-handed (x right, y up, z forward), so a viewer who
    // sees u to the right and v upwards looks along cross(u, v): the face's
    // normal points the other way.
    const glm::vec3 normal = glm::normalize(glm::cross(v, u));
    uint32_t corner[4];
    const glm::vec2 st[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (int i = 0; i < 4; ++i) {
        MeshVertex vertex;
        vertex.position = center + u * (st[i].x * 2.0f - 1.0f) + v * (st[i].y * 2.0f - 1.0f);
        vertex.normal = normal;
        vertex.uv = st[i];
        if (label) vertex.labelUv = st[i];
        corner[i] = AddVertex(vertex);
    }
    AddTriangle(corner[0], corner[1], corner[2]);
    AddTriangle(corner[0], corner[2], corner[3]);
}

void MeshBuilder::AddFlatTriangle(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 outward) {
    glm::vec3 normal = glm::cross(b - a, c - a);
    if (glm::dot(normal, outward) < 0.0f) normal = -normal;
    normal = glm::length(normal) > 1e-9f ? glm::normalize(normal) : glm::normalize(outward);
    uint32_t corner[3];
    const glm::vec3 points[3] = {a, b, c};
    for (int i = 0; i < 3; ++i) {
        MeshVertex vertex;
        vertex.position = points[i];
        vertex.normal = normal;
        corner[i] = AddVertex(vertex);
    }
    AddTriangle(corner[0], corner[1], corner[2]);
}

void MeshBuilder::AddBox(glm::vec3 c, glm::vec3 h, unsigned labelFaces) {
    const glm::vec3 x(h.x, 0, 0), y(0, h.y, 0), z(0, 0, h.z);
    // Each face's u runs to the right and v upwards as seen from outside it.
    AddQuad(c - z, x, y, labelFaces & kFrontLabel);  // front, facing -z
    AddQuad(c + z, -x, y, labelFaces & kBackLabel);  // back
    AddQuad(c + x, z, y, labelFaces & kSideLabels);  // right
    AddQuad(c - x, -z, y, labelFaces & kSideLabels); // left
    AddQuad(c + y, x, z, false);                     // top
    AddQuad(c - y, x, -z, false);                    // bottom
}

void MeshBuilder::AddFrustumArc(glm::vec3 base, float height, glm::vec2 r0, glm::vec2 r1, int segments,
                                float fromAngle, float toAngle) {
    AddTubeSide(base, height, r0, r1, segments, fromAngle, toAngle, 0.0f);
}

void MeshBuilder::AddTubeSide(glm::vec3 base, float height, glm::vec2 r0, glm::vec2 r1, int segments,
                              float fromAngle, float toAngle, float labelArc) {
    // A ring of quads. The seam of a whole ring sits at the back (+z) so a
    // label centred on the front (-z) never crosses it.
    std::vector<uint32_t> ring;
    ring.reserve(static_cast<size_t>(segments + 1) * 2);
    for (int i = 0; i <= segments; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(segments);
        const float angle = fromAngle + t * (toAngle - fromAngle); // 0 at the back, pi at the front
        const float sx = -std::sin(angle), sz = std::cos(angle);
        // Angle from the front, for the label band.
        const float fromFront = angle - kPi;
        for (int end = 0; end < 2; ++end) {
            const glm::vec2 r = end ? r1 : r0;
            // The normal is the cross product of the surface's two tangents:
            // around the ring, and up the side towards the other end.
            const glm::vec3 around(-sz * r.x, 0.0f, sx * r.y);
            const glm::vec3 up(sx * (r1.x - r0.x), height, sz * (r1.y - r0.y));
            glm::vec3 normal = glm::cross(up, around);
            if (glm::dot(normal, glm::vec3(sx, 0.0f, sz)) < 0.0f) normal = -normal;
            MeshVertex v;
            v.position = base + glm::vec3(sx * r.x, end ? height : 0.0f, sz * r.y);
            v.normal = glm::length(normal) > 1e-9f ? glm::normalize(normal) : glm::vec3(sx, 0.0f, sz);
            v.uv = {t, end ? 1.0f : 0.0f};
            // Outside the arc the label coordinate simply runs on past 0..1,
            // so it stays linear across the triangles at the arc's edges.
            if (labelArc > 0.0f) v.labelUv = {0.5f + fromFront / labelArc, end ? 1.0f : 0.0f};
            ring.push_back(AddVertex(v));
        }
    }
    for (int i = 0; i < segments; ++i) {
        const uint32_t a = ring[static_cast<size_t>(i) * 2], b = ring[static_cast<size_t>(i) * 2 + 1];
        const uint32_t c = ring[static_cast<size_t>(i + 1) * 2], d = ring[static_cast<size_t>(i + 1) * 2 + 1];
        AddTriangle(a, c, d);
        AddTriangle(a, d, b);
    }
}

void MeshBuilder::AddFrustum(glm::vec3 base, float height, glm::vec2 r0, glm::vec2 r1, int segments,
                             bool bottomCap, bool topCap, float labelArc, int labelCopies) {
    if (labelCopies > 0) {
        labelArc = kTwoPi / static_cast<float>(labelCopies);
        if (partOpen_) out_.parts.back().wrapLabel = true;
    }
    AddTubeSide(base, height, r0, r1, segments, 0.0f, kTwoPi, labelArc);
    // Caps: fans around a centre vertex.
    for (int end = 0; end < 2; ++end) {
        if (!(end ? topCap : bottomCap)) continue;
        const glm::vec2 r = end ? r1 : r0;
        const glm::vec3 normal(0.0f, end ? 1.0f : -1.0f, 0.0f);
        const glm::vec3 centre = base + glm::vec3(0.0f, end ? height : 0.0f, 0.0f);
        MeshVertex mid;
        mid.position = centre;
        mid.normal = normal;
        mid.uv = {0.5f, 0.5f};
        const uint32_t m = AddVertex(mid);
        uint32_t previous = 0;
        for (int i = 0; i <= segments; ++i) {
            const float angle = static_cast<float>(i) / static_cast<float>(segments) * kTwoPi;
            MeshVertex v;
            v.position = centre + glm::vec3(-std::sin(angle) * r.x, 0.0f, std::cos(angle) * r.y);
            v.normal = normal;
            v.uv = {0.5f - std::sin(angle) * 0.5f, 0.5f + std::cos(angle) * 0.5f};
            const uint32_t current = AddVertex(v);
            if (i > 0) AddTriangle(m, previous, current);
            previous = current;
        }
    }
}

void MeshBuilder::AddSphere(glm::vec3 center, glm::vec3 radius, int segments, int rings, float fromLatitude,
                            float toLatitude) {
    const uint32_t first = static_cast<uint32_t>(out_.vertices.size());
    for (int j = 0; j <= rings; ++j) {
        const float lat =
            fromLatitude + (toLatitude - fromLatitude) * static_cast<float>(j) / static_cast<float>(rings);
        for (int i = 0; i <= segments; ++i) {
            const float lon = static_cast<float>(i) / static_cast<float>(segments) * kTwoPi;
            const glm::vec3 unit(-std::sin(lon) * std::cos(lat), std::sin(lat),
                                 std::cos(lon) * std::cos(lat));
            MeshVertex v;
            v.position = center + unit * radius;
            // The ellipsoid's normal is the unit direction divided by the radii.
            v.normal = glm::normalize(unit / glm::max(radius, glm::vec3(1e-6f)));
            v.uv = {static_cast<float>(i) / static_cast<float>(segments), (lat + kPi * 0.5f) / kPi};
            AddVertex(v);
        }
    }
    const uint32_t stride = static_cast<uint32_t>(segments + 1);
    for (int j = 0; j < rings; ++j) {
        for (int i = 0; i < segments; ++i) {
            const uint32_t a = first + static_cast<uint32_t>(j) * stride + static_cast<uint32_t>(i);
            const uint32_t b = a + 1, c = a + stride, d = c + 1;
            // Skip the triangles that collapse at a pole.
            if (glm::length(glm::cross(out_.vertices[b].position - out_.vertices[a].position,
                                       out_.vertices[d].position - out_.vertices[a].position)) > 1e-9f)
                AddTriangle(a, b, d);
            if (glm::length(glm::cross(out_.vertices[d].position - out_.vertices[a].position,
                                       out_.vertices[c].position - out_.vertices[a].position)) > 1e-9f)
                AddTriangle(a, d, c);
        }
    }
}

void MeshBuilder::TransformSince(uint32_t firstVertex, const glm::mat3& linear, glm::vec3 offset) {
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(linear));
    for (size_t i = firstVertex; i < out_.vertices.size(); ++i) {
        MeshVertex& v = out_.vertices[i];
        v.position = linear * v.position + offset;
        v.normal = glm::normalize(normalMatrix * v.normal);
    }
}

glm::vec3 MeshBuilder::FitUnitBoxSince(uint32_t firstVertex) {
    if (firstVertex >= out_.vertices.size()) return glm::vec3(0.0f);
    glm::vec3 lo(out_.vertices[firstVertex].position), hi(lo);
    for (size_t i = firstVertex; i < out_.vertices.size(); ++i) {
        lo = glm::min(lo, out_.vertices[i].position);
        hi = glm::max(hi, out_.vertices[i].position);
    }
    const glm::vec3 size = glm::max(hi - lo, glm::vec3(1e-6f));
    const glm::vec3 scale = 1.0f / size;
    TransformSince(firstVertex, glm::mat3(scale.x, 0, 0, 0, scale.y, 0, 0, 0, scale.z),
                   -(lo + hi) * 0.5f * scale);
    return size;
}

} // namespace aisle
