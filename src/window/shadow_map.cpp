#include "window/shadow_map.h"

#include "platform/log.h"
#include "platform/object.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <string>

namespace aisle {

namespace {

constexpr const char* kDepthVertex = R"(
layout(location = 0) in vec3 aPosition;
uniform mat4 uViewProj;
uniform mat4 uModel;
void main() { gl_Position = uViewProj * (uModel * vec4(aPosition, 1.0)); }
)";

constexpr const char* kDepthFragment = R"(
void main() {}
)";

// How far behind the visible slice, towards the light, casters still count:
// a rack out of view can throw its shadow into it.
constexpr float kCasterReach = 12.0f;
// Nothing wholly above the eye casts: in a store that is the ceiling and its
// lamps, which the key light stands for.
constexpr float kCasterHeadroom = 0.5f;

} // namespace

ShadowMap::ShadowMap() : depthProgram_(gl::LinkProgram("shadow depth", kDepthVertex, kDepthFragment)) {
    if (!depthProgram_) return;
    viewProjLoc_ = glGetUniformLocation(depthProgram_.id(), "uViewProj");
    modelLoc_ = glGetUniformLocation(depthProgram_.id(), "uModel");
}

void ShadowMap::Allocate(int size) {
    size_ = size;
    depth_ = gl::MakeTexture();
    glBindTexture(GL_TEXTURE_2D, depth_.id());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT,
                 nullptr);
    // Linear filtering of a compared texture gives each lookup a 2 x 2 blend for free.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    fbo_ = gl::MakeFramebuffer();
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_.id());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth_.id(), 0);
    const GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        Debug::LogError("Shadow map " + std::to_string(size) + " is incomplete");
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

bool ShadowMap::Render(const Camera& camera, glm::vec3 lightDirection, float distance, int size,
                       const MeshCache& meshes) {
    casters_ = 0;
    distance_ = std::min(distance, camera.farClipPlane);
    if (size <= 0 || !(distance_ > camera.nearClipPlane) || !depthProgram_) return false;
    if (size != size_) Allocate(size);

    // The light's frame: x and y across its rays, z along them.
    const glm::vec3 f = glm::normalize(lightDirection);
    const glm::vec3 helper = std::abs(f.y) > 0.99f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0);
    const glm::vec3 r = glm::normalize(glm::cross(helper, f));
    const glm::vec3 u = glm::cross(f, r);
    glm::mat4 lightView(1.0f);
    for (int i = 0; i < 3; ++i) {
        lightView[i][0] = r[i];
        lightView[i][1] = u[i];
        lightView[i][2] = f[i];
    }

    // The camera's view slice up to the shadow distance, as a sphere, so the
    // box keeps its size as the camera turns and texels do not swim.
    const float tanHalf = std::tan(glm::radians(std::clamp(camera.fieldOfView, 1.0f, 179.0f)) * 0.5f);
    const float aspect = camera.aspect();
    const float n = camera.nearClipPlane, d = distance_;
    // Squared distances of the slice's corners from the view axis, near and far.
    const float spread = tanHalf * tanHalf * (1.0f + aspect * aspect);
    const float nearSide2 = n * n * spread, farSide2 = d * d * spread;
    // The point on the axis as far from the near corners as from the far ones.
    const float centreZ = std::clamp((d * d - n * n + farSide2 - nearSide2) / (2.0f * (d - n)), n, d);
    const float radius = std::sqrt((d - centreZ) * (d - centreZ) + farSide2);
    const Transform& eye = camera.transform();
    const glm::vec3 centre = eye.position() + eye.forward() * centreZ;

    glm::vec3 c = glm::vec3(lightView * glm::vec4(centre, 1.0f));
    texelWorld_ = 2.0f * radius / static_cast<float>(size);
    c.x = std::floor(c.x / texelWorld_) * texelWorld_;
    c.y = std::floor(c.y / texelWorld_) * texelWorld_;
    const float zNear = c.z - radius - kCasterReach, zFar = c.z + radius;
    const glm::mat4 proj = glm::ortho(c.x - radius, c.x + radius, c.y - radius, c.y + radius, zNear, zFar);
    // glm::ortho looks down -z; the light's frame looks down +z.
    const glm::mat4 flip = glm::scale(glm::mat4(1.0f), glm::vec3(1.0f, 1.0f, -1.0f));
    const glm::mat4 viewProj = proj * flip * lightView;
    const glm::mat4 toTexture =
        glm::translate(glm::mat4(1.0f), glm::vec3(0.5f)) * glm::scale(glm::mat4(1.0f), glm::vec3(0.5f));
    worldToShadow_ = toTexture * viewProj;

    glBindFramebuffer(GL_FRAMEBUFFER, fbo_.id());
    glViewport(0, 0, size_, size_);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_BLEND);
    // Both faces: thin boards and flat shapes cast from either side. The
    // offset keeps lit surfaces from shadowing themselves.
    glDisable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 3.0f);
    glUseProgram(depthProgram_.id());
    glUniformMatrix4fv(viewProjLoc_, 1, GL_FALSE, glm::value_ptr(viewProj));
    meshes.Bind();

    const float ceiling = eye.position().y + kCasterHeadroom;
    for (const Renderer* base : Renderer::All()) {
        const auto* mr = dynamic_cast<const MeshRenderer*>(base);
        if (!mr || !mr->castShadows) continue;
        if (!mr->materials.empty() && mr->materials[0].color.a < 1.0f) continue;
        const Bounds b = mr->bounds();
        if (b.min().y > ceiling) continue;
        // Inside the box across the rays, and not wholly behind its far side.
        const glm::vec3 lc = glm::vec3(lightView * glm::vec4(b.center, 1.0f));
        const glm::vec3 e = b.extents();
        const glm::vec3 reach(std::abs(r.x) * e.x + std::abs(r.y) * e.y + std::abs(r.z) * e.z,
                              std::abs(u.x) * e.x + std::abs(u.y) * e.y + std::abs(u.z) * e.z,
                              std::abs(f.x) * e.x + std::abs(f.y) * e.y + std::abs(f.z) * e.z);
        if (std::abs(lc.x - c.x) > radius + reach.x || std::abs(lc.y - c.y) > radius + reach.y ||
            lc.z - reach.z > zFar || lc.z + reach.z < zNear)
            continue;
        const MeshCache::Shape& shape = meshes.shape(mr->shape);
        const glm::mat4 model = glm::scale(mr->transform().localToWorld(), mr->size);
        glUniformMatrix4fv(modelLoc_, 1, GL_FALSE, glm::value_ptr(model));
        glDrawElements(
            GL_TRIANGLES, static_cast<GLsizei>(shape.indexCount), GL_UNSIGNED_INT,
            reinterpret_cast<const void*>(static_cast<size_t>(shape.firstIndex) * sizeof(uint32_t)));
        ++casters_;
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return true;
}

} // namespace aisle
