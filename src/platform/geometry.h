#pragma once
// Boxes and rays in world space, shared by physics, cameras and renderers.
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>
#include <glm/vec3.hpp>
#include <glm/vector_relational.hpp>

namespace aisle {

// An axis-aligned box given by its centre and its full size along each axis.
struct Bounds {
    glm::vec3 center{0.0f};
    glm::vec3 size{0.0f};

    static Bounds FromMinMax(const glm::vec3& min, const glm::vec3& max) {
        return {(min + max) * 0.5f, max - min};
    }

    glm::vec3 extents() const { return size * 0.5f; }
    glm::vec3 min() const { return center - extents(); }
    glm::vec3 max() const { return center + extents(); }

    // Points on the faces count as inside, so a flat box still contains its own plane.
    bool Contains(const glm::vec3& point) const {
        const glm::vec3 lo = min(), hi = max();
        return glm::all(glm::greaterThanEqual(point, lo)) && glm::all(glm::lessThanEqual(point, hi));
    }
    // Boxes that only touch intersect.
    bool Intersects(const Bounds& other) const {
        return glm::all(glm::lessThanEqual(min(), other.max())) &&
               glm::all(glm::lessThanEqual(other.min(), max()));
    }
    // Grows the box to take in `point`.
    void Encapsulate(const glm::vec3& point) {
        *this = FromMinMax(glm::min(min(), point), glm::max(max(), point));
    }

    bool operator==(const Bounds&) const = default;
};

// A box turned with its object: `axes` holds the unit local axes as columns,
// `halfExtents` the half size along each of them.
struct OrientedBox {
    glm::vec3 center{0.0f};
    glm::mat3 axes{1.0f};
    glm::vec3 halfExtents{0.0f};

    // The smallest axis-aligned box around this one.
    Bounds bounds() const {
        const glm::vec3 reach = glm::abs(axes[0]) * halfExtents.x + glm::abs(axes[1]) * halfExtents.y +
                                glm::abs(axes[2]) * halfExtents.z;
        return {center, reach * 2.0f};
    }
    // Faces count as inside.
    bool Contains(const glm::vec3& point) const {
        constexpr float kSlack = 1e-5f; // rounding of the axes must not push a face point out
        const glm::vec3 d = point - center;
        for (int i = 0; i < 3; ++i)
            if (glm::abs(glm::dot(d, axes[i])) > halfExtents[i] + kSlack) return false;
        return true;
    }
};

// A half-line from `origin` along `direction`; physics queries normalise the direction.
struct Ray {
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f};

    glm::vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

} // namespace aisle
