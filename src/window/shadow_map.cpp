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
// Frames a caster must hold still before it counts as still.
constexpr int64_t kSettleFrames = 60;
// Flat level surfaces shadow only what lies under them: the floor, mats.
constexpr float kFlatHeight = 0.02f;

// Mixes a value's bytes into a running FNV-1a hash.
template <class T> void Mix(uint64_t& h, const T& value) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(&value);
    for (size_t i = 0; i < sizeof(T); ++i)
        h = (h ^ bytes[i]) * 1099511628211ull;
}

} // namespace

ShadowMap::ShadowMap() : depthProgram_(gl::LinkProgram("shadow depth", kDepthVertex, kDepthFragment)) {
    if (!depthProgram_) return;
    viewProjLoc_ = glGetUniformLocation(depthProgram_.id(), "uViewProj");
    modelLoc_ = glGetUniformLocation(depthProgram_.id(), "uModel");
}

// The texels a caster's bounds can cover in the map, with a texel to spare
// on each side for the rasteriser's rounding.
ShadowMap::Rect ShadowMap::TexelRect(const glm::mat4& viewProj, const Bounds& b) const {
    glm::vec2 lo(1e30f), hi(-1e30f);
    const glm::vec3 e = b.extents();
    for (int i = 0; i < 8; ++i) {
        const glm::vec3 corner =
            b.center + glm::vec3(i & 1 ? e.x : -e.x, i & 2 ? e.y : -e.y, i & 4 ? e.z : -e.z);
        const glm::vec2 p = glm::vec2(viewProj * glm::vec4(corner, 1.0f)); // orthographic: w is 1
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    const float texels = static_cast<float>(size_);
    const auto toTexel = [&](float ndc, float pad) {
        const float t = std::floor((ndc * 0.5f + 0.5f) * texels + pad);
        return static_cast<int>(std::clamp(t, 0.0f, texels));
    };
    return {toTexel(lo.x, -1.0f), toTexel(lo.y, -1.0f), toTexel(hi.x, 2.0f), toTexel(hi.y, 2.0f)};
}

void ShadowMap::Layer::Allocate(int size) {
    depth = gl::MakeTexture();
    gl::BindForUpload(depth.id());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT,
                 nullptr);
    // Linear filtering of a compared texture gives each lookup a 2 x 2 blend for free.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    fbo = gl::MakeFramebuffer();
    glBindFramebuffer(GL_FRAMEBUFFER, fbo.id());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth.id(), 0);
    const GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        Debug::LogError("Shadow map " + std::to_string(size) + " is incomplete");
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    hash = 0;
}

void ShadowMap::Allocate(int size) {
    size_ = size;
    still_.Allocate(size);
    full_.Allocate(size);
    fullBase_ = 0;
    drawnRects_.clear();
}

void ShadowMap::Draw(Layer& layer, const std::vector<Caster>& casters, bool clear, const glm::mat4& viewProj,
                     const MeshCache& meshes) {
    glBindFramebuffer(GL_FRAMEBUFFER, layer.fbo.id());
    glViewport(0, 0, size_, size_);
    glDepthMask(GL_TRUE);
    if (clear) glClear(GL_DEPTH_BUFFER_BIT);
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
    for (const Caster& caster : casters) {
        glUniformMatrix4fv(modelLoc_, 1, GL_FALSE, glm::value_ptr(caster.model));
        glDrawElements(
            GL_TRIANGLES, static_cast<GLsizei>(caster.indexCount), GL_UNSIGNED_INT,
            reinterpret_cast<const void*>(static_cast<size_t>(caster.firstIndex) * sizeof(uint32_t)));
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
}

bool ShadowMap::Render(const Camera& camera, glm::vec3 lightDirection, float distance, int size,
                       const MeshCache& meshes) {
    casters_ = 0;
    distance_ = std::min(distance, camera.farClipPlane);
    if (size <= 0 || !(distance_ > camera.nearClipPlane) || !depthProgram_) return false;
    if (size != size_) {
        Allocate(size);
    }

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

    // The box moves in steps of an eighth of its reach, grown to cover the
    // view wherever it sits within a step: while the shopper walks, the still
    // casters are drawn again once a step, not every frame.
    const float step = radius / 8.0f;
    const float half = radius + step;
    glm::vec3 c = glm::vec3(lightView * glm::vec4(centre, 1.0f));
    texelWorld_ = 2.0f * half / static_cast<float>(size);
    c.x = std::round(c.x / step) * step;
    c.y = std::round(c.y / step) * step;
    c.z = std::round(c.z / step) * step;
    const float zNear = c.z - half - kCasterReach, zFar = c.z + half;
    const glm::mat4 proj = glm::ortho(c.x - half, c.x + half, c.y - half, c.y + half, zNear, zFar);
    // glm::ortho looks down -z; the light's frame looks down +z.
    const glm::mat4 flip = glm::scale(glm::mat4(1.0f), glm::vec3(1.0f, 1.0f, -1.0f));
    const glm::mat4 viewProj = proj * flip * lightView;
    const glm::mat4 toTexture =
        glm::translate(glm::mat4(1.0f), glm::vec3(0.5f)) * glm::scale(glm::mat4(1.0f), glm::vec3(0.5f));
    worldToShadow_ = toTexture * viewProj;

    // The casters and their poses, split into the still ones (racks,
    // products, walls) and the people and carts that walk about. What did not
    // move since the last frame is not drawn again.
    stillCasters_.clear();
    movingCasters_.clear();
    movingRects_.clear();
    movingRects_.reserve(Renderer::All().size());
    drawnRects_.reserve(Renderer::All().size());
    // Room for every renderer in either list, so a caster changing lists never grows one mid-game.
    stillCasters_.reserve(Renderer::All().size());
    movingCasters_.reserve(Renderer::All().size());
    uint64_t stillHash = 1469598103934665603ull;
    Mix(stillHash, viewProj);
    Mix(stillHash, size_);
    uint64_t movingHash = stillHash;
    const float ceiling = eye.position().y + kCasterHeadroom;
    for (const Renderer* base : Renderer::All()) {
        const auto* mr = dynamic_cast<const MeshRenderer*>(base);
        if (!mr || !mr->castShadows) continue;
        if (!mr->materials.empty() && mr->materials[0].color.a < 1.0f) continue;
        const Bounds b = mr->bounds();
        if (b.min().y > ceiling || b.size.y < kFlatHeight) continue;
        // What the camera carries (the hand, the tablet) stays out of the light's view.
        if (mr->transform().IsChildOf(eye)) continue;
        // Inside the box across the rays, and not wholly behind its far side.
        const glm::vec3 lc = glm::vec3(lightView * glm::vec4(b.center, 1.0f));
        const glm::vec3 e = b.extents();
        const glm::vec3 reach(std::abs(r.x) * e.x + std::abs(r.y) * e.y + std::abs(r.z) * e.z,
                              std::abs(u.x) * e.x + std::abs(u.y) * e.y + std::abs(u.z) * e.z,
                              std::abs(f.x) * e.x + std::abs(f.y) * e.y + std::abs(f.z) * e.z);
        if (std::abs(lc.x - c.x) > half + reach.x || std::abs(lc.y - c.y) > half + reach.y ||
            lc.z - reach.z > zFar || lc.z + reach.z < zNear)
            continue;
        const MeshCache::Shape& shape = meshes.shape(mr->shape);
        const Caster caster{glm::scale(mr->transform().localToWorld(), mr->size), shape.firstIndex,
                            shape.indexCount};
        // Moving: it moved within the last second or so. Things that sit
        // still join the still layer, which is then drawn once more.
        Pose& pose = poses_[mr];
        if (pose.seen != frame_ - 1 || pose.model != caster.model) pose.movedAt = frame_;
        pose.model = caster.model;
        pose.seen = frame_;
        const bool moving = frame_ - pose.movedAt < kSettleFrames;
        uint64_t& hash = moving ? movingHash : stillHash;
        Mix(hash, caster.model);
        Mix(hash, caster.firstIndex);
        (moving ? movingCasters_ : stillCasters_).push_back(caster);
        if (moving) movingRects_.push_back(TexelRect(viewProj, b));
    }
    casters_ = static_cast<int>(stillCasters_.size() + movingCasters_.size());
    // Renderers gone for a while are forgotten; their places are only freed, never made, here.
    if (frame_ % kSettleFrames == 0)
        std::erase_if(poses_, [&](const auto& entry) { return frame_ - entry.second.seen > kSettleFrames; });
    ++frame_;
    const bool stillChanged = stillHash != still_.hash;
    if (stillChanged) {
        Draw(still_, stillCasters_, true, viewProj, meshes);
        still_.hash = stillHash;
        ++stillRedraws_;
    }
    // The map sampled: the still layer alone, or a copy of it with the moving casters over it.
    current_ = movingCasters_.empty() ? &still_ : &full_;
    const uint64_t fullHash = stillHash * 31u + movingHash;
    if (!movingCasters_.empty() && fullHash != full_.hash) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, still_.fbo.id());
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, full_.fbo.id());
        const auto copy = [](const Rect& t) {
            glBlitFramebuffer(t.x0, t.y0, t.x1, t.y1, t.x0, t.y0, t.x1, t.y1, GL_DEPTH_BUFFER_BIT,
                              GL_NEAREST);
        };
        if (fullBase_ != still_.hash) {
            copy({0, 0, size_, size_});
        } else {
            // The full layer is the still one but where the moving casters
            // were drawn last time: only there, and where they are now, does
            // it need the still layer back.
            for (const Rect& t : drawnRects_)
                copy(t);
            for (const Rect& t : movingRects_)
                copy(t);
        }
        Draw(full_, movingCasters_, false, viewProj, meshes);
        full_.hash = fullHash;
        fullBase_ = still_.hash;
        drawnRects_.swap(movingRects_);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return true;
}

} // namespace aisle
