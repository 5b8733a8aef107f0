/*
 * Turns the scene's boxes into the triangles, footprints and fingerprint a navigation-mesh build
 * starts from. CollectSceneInput gathers ground and blocking boxes, sorts both lists by value,
 * then feeds them to a cleared NavMeshInput, ground first. Both kinds append their corners to one
 * shared vertex array, so the triangle indices depend on the order of the calls, which is why
 * sorting comes before adding. A refused box leaves the input untouched and is only logged.
 */
#include "engine/navigation/navmesh_input.h"

#include "engine/physics/physics_world.h"
#include "platform/layers.h"
#include "platform/log.h"
#include "platform/navigation.h"
#include "platform/renderer.h"
#include "platform/scene.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <utility>
#include <vector>

namespace aisle {

namespace {

constexpr float kMaxCoordinate = 100000.0f;

// The size limit applies to the world-aligned bounds, so a long box lying diagonally is measured
// by its reach along each axis. Finite half extents that overflow to infinity there fail the
// comparison as well.
bool Usable(const OrientedBox& box) {
    auto finite = [](const glm::vec3& v) {
        return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
    };
    if (!finite(box.center) || !finite(box.halfExtents)) return false;
    for (int i = 0; i < 3; ++i)
        if (!finite(box.axes[i])) return false;
    const glm::vec3 reach = box.bounds().extents();
    return glm::all(glm::lessThanEqual(reach * 2.0f, glm::vec3(NavMeshInput::kMaxExtent))) &&
           glm::all(glm::lessThanEqual(glm::abs(box.center), glm::vec3(kMaxCoordinate)));
}

// Bits 0, 1 and 2 of a corner's index choose the plus side on the box's x, y and z axes: corner 5
// is +x, -y, +z. AddBoxTriangles builds its faces from this numbering.
std::array<glm::vec3, 8> Corners(const OrientedBox& box) {
    std::array<glm::vec3, 8> out;
    for (int i = 0; i < 8; ++i) {
        const glm::vec3 sign{(i & 1) ? 1.0f : -1.0f, (i & 2) ? 1.0f : -1.0f, (i & 4) ? 1.0f : -1.0f};
        out[static_cast<size_t>(i)] = box.center + box.axes * (sign * box.halfExtents);
    }
    return out;
}

float Cross2(const glm::vec2& o, const glm::vec2& a, const glm::vec2& b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// The outline of the box seen from above: the convex hull of its corners.
std::vector<float> Footprint(const std::array<glm::vec3, 8>& corners) {
    std::array<glm::vec2, 8> points;
    for (size_t i = 0; i < 8; ++i)
        points[i] = {corners[i].x, corners[i].z};
    std::sort(points.begin(), points.end(),
              [](const glm::vec2& a, const glm::vec2& b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    std::array<glm::vec2, 16> hull;
    size_t k = 0;
    for (size_t i = 0; i < points.size(); ++i) { // lower chain
        // Popping at zero as well drops repeated and in-line points. An upright box gives each
        // outline point twice, from a bottom and a top corner; a 2 by 2 one ends as four points,
        // 12 floats.
        while (k >= 2 && Cross2(hull[k - 2], hull[k - 1], points[i]) <= 0.0f)
            --k;
        hull[k++] = points[i];
    }
    // Starts at the second-last point, since the lower chain ended on the last one; `lower` keeps
    // that shared end from being popped.
    for (size_t i = points.size() - 1, lower = k + 1; i-- > 0;) { // upper chain
        while (k >= lower && Cross2(hull[k - 2], hull[k - 1], points[i]) <= 0.0f)
            --k;
        hull[k++] = points[i];
    }
    std::vector<float> outline;
    for (size_t i = 0; i + 1 < k; ++i) { // the last point repeats the first
        outline.push_back(hull[i].x);
        outline.push_back(0.0f);
        outline.push_back(hull[i].y);
    }
    return outline;
}

// The scale is applied per axis before the rotation, so the result stays a box under any parent.
// The absolute value keeps half extents positive on a mirrored object: scale -2 with size 3 gives
// 3.
OrientedBox BoxOf(const Transform& t, const glm::vec3& center, const glm::vec3& size) {
    const glm::quat rotation = t.rotation();
    const glm::vec3 scale = t.lossyScale();
    OrientedBox box;
    box.center = t.position() + rotation * (scale * center);
    box.axes = glm::mat3_cast(rotation);
    box.halfExtents = glm::abs(scale * size) * 0.5f;
    return box;
}

void Refused(const GameObject& go) {
    Debug::LogWarning("NavMesh: " + go.Path() + " is left out of the navigation mesh: its box is not usable");
}

} // namespace

// Both triangle lists index into vertices_, so all are emptied together; a leftover list would
// point at the next scene's vertices.
void NavMeshInput::Clear() {
    vertices_.clear();
    groundTriangles_.clear();
    obstacleTriangles_.clear();
    obstacles_.clear();
    groundBounds_ = {};
}

void NavMeshInput::AddBoxTriangles(const OrientedBox& box, std::vector<int>& into) {
    const std::array<glm::vec3, 8> corners = Corners(box);
    const int base = static_cast<int>(vertices_.size() / 3);
    for (const glm::vec3& c : corners) {
        vertices_.push_back(c.x);
        vertices_.push_back(c.y);
        vertices_.push_back(c.z);
    }
    // Each face as the four corners whose bit `axis` is `side`, in an order
    // going round the face.
    for (int axis = 0; axis < 3; ++axis) {
        const int u = 1 << ((axis + 1) % 3), v = 1 << ((axis + 2) % 3);
        for (int side = 0; side < 2; ++side) {
            const int s = side ? (1 << axis) : 0;
            // For axis 0 and side 1, s is 1, u is 2 and v is 4, giving corners 1, 3, 7, 5; the
            // halves are (1, 3, 7) and (1, 7, 5).
            const std::array<int, 4> quad{s, s | u, s | u | v, s | v};
            const glm::vec3 outward = box.axes[axis] * (side ? 1.0f : -1.0f);
            for (int half = 0; half < 2; ++half) {
                int a = quad[0], b = quad[1 + half], c = quad[2 + half];
                const glm::vec3 normal =
                    glm::cross(corners[static_cast<size_t>(b)] - corners[static_cast<size_t>(a)],
                               corners[static_cast<size_t>(c)] - corners[static_cast<size_t>(a)]);
                const float along = glm::dot(normal, outward);
                if (!(std::abs(along) > 1e-12f)) continue; // a flat box has no side faces
                // Turns the triangle round when its normal points into the box: on axis 0, side 0
                // starts with (0, 2, 6) and goes in as (0, 6, 2).
                if (along < 0.0f) std::swap(b, c);
                into.push_back(base + a);
                into.push_back(base + b);
                into.push_back(base + c);
            }
        }
    }
}

bool NavMeshInput::AddGround(const OrientedBox& box) {
    if (!Usable(box)) return false;
    const size_t before = groundTriangles_.size();
    AddBoxTriangles(box, groundTriangles_);
    if (groundTriangles_.size() == before) return true; // no area: nothing to stand on
    const Bounds b = box.bounds();
    // The first ground replaces the cleared bounds instead of growing them, which would pull in
    // whatever an empty Bounds covers.
    if (before == 0) {
        groundBounds_ = b;
    } else {
        groundBounds_.Encapsulate(b.min());
        groundBounds_.Encapsulate(b.max());
    }
    return true;
}

bool NavMeshInput::AddObstacle(const OrientedBox& box) {
    if (!Usable(box)) return false;
    const std::array<glm::vec3, 8> corners = Corners(box);
    AddBoxTriangles(box, obstacleTriangles_);
    const Bounds b = box.bounds();
    ObstacleVolume volume;
    volume.outline = Footprint(corners);
    volume.minY = b.min().y;
    volume.maxY = b.max().y;
    // Three points of three floats are the least that enclose an area; a box seen edge-on
    // collapses to two points, 6 floats. Its triangles stay in the input all the same.
    if (volume.outline.size() >= 9)
        obstacles_.push_back(std::move(volume)); // a box seen edge-on has no footprint
    return true;
}

namespace {
// FNV-1a, over the bytes of the values as they lie in memory.
class Fnv {
  public:
    // The length goes in first, so values cannot slide between neighbouring lists unnoticed: {1,
    // 2}, {3} feeds other bytes than {1}, {2, 3}.
    template <class T> void Add(const std::vector<T>& values) {
        Add(values.size());
        AddBytes(values.data(), values.size() * sizeof(T));
    }
    template <class T> void Add(const T& value) { AddBytes(&value, sizeof(T)); }
    uint64_t value() const { return hash_; }

  private:
    void AddBytes(const void* data, size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < size; ++i)
            hash_ = (hash_ ^ bytes[i]) * 1099511628211ull;
    }
    uint64_t hash_ = 14695981039346656037ull;
};
} // namespace

uint64_t NavMeshInput::Fingerprint(const NavMeshBuildSettings& s) const {
    Fnv fnv;
    fnv.Add(vertices_);
    fnv.Add(groundTriangles_);
    fnv.Add(obstacleTriangles_);
    for (const ObstacleVolume& o : obstacles_) {
        fnv.Add(o.outline);
        fnv.Add(o.minY);
        fnv.Add(o.maxY);
    }
    // Settings are listed one by one: a new field that affects the build has to be added here, or
    // different meshes would share a fingerprint.
    for (float v : {s.agentRadius, s.agentHeight, s.agentClimb, s.agentSlope, s.cellSize, s.cellHeight})
        fnv.Add(v);
    return fnv.value();
}

namespace {
using SceneBox = std::pair<OrientedBox, const GameObject*>;

// By the boxes' own values, bit for bit: the order the scene lists its
// objects in changes from one load to the next (a collider that leaves the
// world takes the last one's place), and the same geometry must make the
// same input, fingerprint and mesh whatever the order.
void SortByGeometry(std::vector<SceneBox>& boxes) {
    // Compared as integers, the boxes have a strict order even with NaN in them, which a float
    // comparison would not give std::sort. The order is not numeric: -1 sorts after 1 because its
    // sign bit is set. Boxes equal in every bit may land either way round without changing the
    // input.
    std::sort(boxes.begin(), boxes.end(), [](const SceneBox& a, const SceneBox& b) {
        static_assert(sizeof(OrientedBox) % sizeof(uint32_t) == 0);
        std::array<uint32_t, sizeof(OrientedBox) / sizeof(uint32_t)> x, y;
        std::memcpy(x.data(), &a.first, sizeof(OrientedBox));
        std::memcpy(y.data(), &b.first, sizeof(OrientedBox));
        return x < y;
    });
}
} // namespace

void CollectSceneInput(NavMeshInput& input) {
    input.Clear();
    std::vector<SceneBox> ground, blocking;
    for (const Collider* c : PhysicsWorld::Get().colliders()) {
        if (c->isTrigger) continue;
        const GameObject& go = c->gameObject();
        // The layer is asked first, so a Ground collider counts as ground even under an agent.
        // Other colliders of agents are left out, or an agent would block the very ground it
        // stands on.
        if (go.layer == Layers::Ground)
            ground.emplace_back(c->worldBox(), &go);
        else if (!go.GetComponentInParent<NavMeshAgent>())
            blocking.emplace_back(c->worldBox(), &go);
    }
    // A Ground object with both a solid collider and a renderer adds two boxes.
    for (const Renderer* r : Renderer::All()) {
        const GameObject& go = r->gameObject();
        if (go.layer != Layers::Ground) continue;
        const Bounds local = r->localBounds();
        ground.emplace_back(BoxOf(go.transform(), local.center, local.size), &go);
    }
    std::vector<NavMeshObstacle*> obstacles;
    Scene::FindObjectsOfType(obstacles);
    for (const NavMeshObstacle* o : obstacles) {
        if (!o->enabled()) continue;
        const GameObject& go = o->gameObject();
        blocking.emplace_back(BoxOf(go.transform(), o->center, o->size), &go);
    }
    SortByGeometry(ground);
    SortByGeometry(blocking);
    for (const auto& [box, go] : ground)
        if (!input.AddGround(box)) Refused(*go);
    for (const auto& [box, go] : blocking)
        if (!input.AddObstacle(box)) Refused(*go);
}

NavMeshBuildSettings SceneBuildSettings() {
    NavMeshBuildSettings settings;
    const NavMeshSurface* surface = Scene::FindObjectOfType<NavMeshSurface>();
    // `settings` still holds the defaults here, and below each field is its own fallback until it
    // is overwritten.
    if (!surface) return settings;
    const auto finite = [](float v, float fallback) { return std::isfinite(v) ? v : fallback; };
    settings.agentRadius = finite(surface->agentRadius, settings.agentRadius);
    settings.agentHeight = finite(surface->agentHeight, settings.agentHeight);
    settings.agentClimb = finite(surface->agentClimb, settings.agentClimb);
    settings.agentSlope = finite(surface->agentSlope, settings.agentSlope);
    settings.cellSize = finite(surface->cellSize, settings.cellSize);
    settings.cellHeight = finite(surface->cellHeight, settings.cellHeight);
    return settings;
}

} // namespace aisle
