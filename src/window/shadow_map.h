#pragma once
// The directional light's shadow map: the depth of every caster seen from
// the light, over a box that covers what the camera sees up to the shadow
// distance. The scene shader compares each pixel's depth from the light
// against it. The box follows the camera in steps of whole texels, so
// shadow edges stay put while the camera moves.
#include "platform/camera.h"
#include "platform/renderer.h"
#include "window/gl.h"
#include "window/mesh_cache.h"

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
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
    GLuint depthTexture() const { return depth_.id(); }
    // World units per texel, for sizing filter footprints.
    float texelWorldSize() const { return texelWorld_; }
    float distance() const { return distance_; }
    int casters() const { return casters_; }

  private:
    void Allocate(int size);

    gl::Program depthProgram_;
    GLint viewProjLoc_ = -1, modelLoc_ = -1;
    gl::Framebuffer fbo_;
    gl::Texture depth_;
    int size_ = 0;
    glm::mat4 worldToShadow_{1.0f};
    float texelWorld_ = 0.0f;
    float distance_ = 0.0f;
    int casters_ = 0;
};

} // namespace aisle
