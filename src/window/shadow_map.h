#pragma once
// The directional light's shadow map: the depth of every caster seen from
// the light, over a box that covers what the camera sees up to the shadow
// distance. The scene shader compares each pixel's depth from the light
// against it. The box follows the camera in steps, so shadow edges stay put
// while the camera moves. Still casters (racks, products, walls) are kept in
// a map of their own and drawn again only when one of them or the box moves;
// what moves (people, carts, a product flying) is drawn over a copy of it.
#include "platform/camera.h"
#include "platform/renderer.h"
#include "window/gl.h"
#include "window/mesh_cache.h"

#include <cstdint>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <unordered_map>
#include <vector>

namespace aisle {

class ShadowMap {
  public:
    ShadowMap();

    bool ok() const { return static_cast<bool>(depthProgram_); }
    // Renders the casters; false (and nothing drawn) when there is nothing
    // to shadow: no map size or no distance. Leaves the framebuffer unbound.
    bool Render(const Camera& camera, glm::vec3 lightDirection, float distance, int size,
                const MeshCache& meshes);

    // World to the map's texture space: xy in 0..1 and depth in 0..1.
    const glm::mat4& worldToShadow() const { return worldToShadow_; }
    GLuint depthTexture() const { return current_ ? current_->depth.id() : 0; }
    // World units per texel, for sizing filter footprints.
    float texelWorldSize() const { return texelWorld_; }
    float distance() const { return distance_; }
    int casters() const { return casters_; }
    // How often the still casters were drawn: when one of them or the box moved.
    int stillRedraws() const { return stillRedraws_; }

  private:
    struct Caster {
        glm::mat4 model;
        uint32_t firstIndex, indexCount;
    };
    // A depth map and what it holds now.
    struct Layer {
        gl::Framebuffer fbo;
        gl::Texture depth;
        uint64_t hash = 0;
        // A rectangle of texels, x0 and y0 in, x1 and y1 out.
        struct Rect {
            int x0, y0, x1, y1;
        };
        Rect TexelRect(const glm::mat4& viewProj, const Bounds& b) const;
        void Allocate(int size);
    };
    // A rectangle of texels, x0 and y0 in, x1 and y1 out.
    struct Rect {
        int x0, y0, x1, y1;
    };
    Rect TexelRect(const glm::mat4& viewProj, const Bounds& b) const;
    void Allocate(int size);
    void Draw(Layer& layer, const std::vector<Caster>& casters, bool clear, const glm::mat4& viewProj,
              const MeshCache& meshes);

    gl::Program depthProgram_;
    GLint viewProjLoc_ = -1, modelLoc_ = -1;
    Layer still_; // racks, products, walls
    Layer full_;  // the still layer with the people and carts over it
    const Layer* current_ = nullptr;
    int size_ = 0;
    glm::mat4 worldToShadow_{1.0f};
    float texelWorld_ = 0.0f;
    float distance_ = 0.0f;
    int casters_ = 0;
    std::vector<Caster> stillCasters_, movingCasters_; // reused every frame
    // Where this frame's moving casters fall in the map, and where those
    // the full layer holds were drawn; the still layer the full one copies.
    std::vector<Rect> movingRects_, drawnRects_;
    uint64_t fullBase_ = 0;
    struct Pose {
        glm::mat4 model{0.0f};
        int64_t seen = -2;   // the frame it was last a caster
        int64_t movedAt = 0; // the frame its pose last changed
    };
    std::unordered_map<const MeshRenderer*, Pose> poses_;
    int64_t frame_ = 0;
    int stillRedraws_ = 0;
};

} // namespace aisle
