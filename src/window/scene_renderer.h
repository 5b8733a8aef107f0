#pragma once
// Draws every active mesh renderer from the main camera: the generated
// shapes, their materials' colours and textures, the art or label text
// printed on them, one directional light with its shadow map and a
// sky-and-ground ambient, and highlights on glossy parts. Opaque meshes go
// first from front to back, so hidden surfaces fail the depth test before
// they are shaded; see-through ones follow from back to front. What is lit
// how follows the quality preset.
#include "platform/camera.h"
#include "platform/renderer.h"
#include "window/gl.h"
#include "window/mesh_cache.h"
#include "window/render_settings.h"
#include "window/shadow_map.h"
#include "window/texture_cache.h"

#include <array>
#include <cstdint>
#include <glm/mat4x4.hpp>
#include <vector>

namespace aisle {

class SceneRenderer {
  public:
    explicit SceneRenderer(TextureCache& textures);

    bool ok() const;
    // Draws into the bound framebuffer, already cleared, over a viewport of the given size.
    void Render(const Camera& camera, const RenderSettings& settings);

    // Counts from the last Draw, for tests and the benchmark.
    int drawnRenderers() const { return drawnRenderers_; }
    int culledRenderers() const { return culledRenderers_; }
    // Triangles and draw calls sent to the driver, the shadow map's not counted.
    int drawnTriangles() const { return drawnTriangles_; }
    int drawCalls() const { return drawCalls_; }
    // Renderers drawn into the shadow map, 0 when the preset has no shadows.
    int shadowCasters() const { return shadowed_ ? shadows_.casters() : 0; }
    // Frames whose still shadow casters were drawn anew, since the renderer started.
    int shadowRedraws() const { return shadows_.stillRedraws(); }

  private:
    struct Uniforms {
        GLint viewProj = -1, model = -1, normalMatrix = -1, texTransform = -1, color = -1, labelInk = -1;
        GLint lightDir = -1, lightColor = -1, sky = -1, ground = -1, cameraPos = -1, twoSided = -1;
        GLint gloss = -1, sticker = -1, emission = -1, art = -1, artRect = -1, artFit = -1, artFitSide = -1,
              wrapLabel = -1;
        GLint shadowMatrix = -1, shadowTexel = -1, shadowFade = -1, ambientReach = -1, shadowOn = -1,
              normalOffset = -1;
    };
    // What a variant of the mesh shader has compiled in.
    enum Feature : unsigned { kTextured = 1, kArt = 2, kText = 4 };
    struct Shader {
        gl::Program program;
        Uniforms u;
        bool failed = false; // logged once, not linked again every frame
        uint64_t frame = 0;  // the frame whose own values it holds
    };
    // The values every draw of a frame shares.
    struct FrameValues {
        glm::mat4 viewProj{1.0f};
        glm::vec3 toLight{0.0f, 1.0f, 0.0f}, cameraPos{0.0f};
        Color lightColor, sky, ground;
        float shadowTexel = 0.0f;
    };
    struct Draw {
        const MeshRenderer* renderer;
        float depth; // along the camera's view
        bool seeThrough;
        unsigned features; // Feature bits of the variant it draws with
    };
    Shader MakeShader(const QualityPreset& preset, unsigned features);
    // The preset's variant with these features, linked on first use; null when it does not build.
    Shader* Variant(size_t preset, unsigned features);
    unsigned FeaturesOf(const MeshRenderer& r) const;
    // Makes the variant current, with this frame's values set on it.
    const Shader* Use(unsigned features);
    // Binds a texture to unit 0 (the surface) or 1 (the label) unless it is bound already.
    void Bind(int unit, GLuint texture);
    void DrawRenderer(const MeshRenderer& r, const Shader& shader, bool seeThroughPass);
    void DrawList();

    TextureCache& textures_;
    MeshCache meshes_;
    std::array<std::array<Shader, 8>, kQualityPresets.size()> shaders_; // per preset, per Feature set
    size_t presetIndex_ = 0;                                            // this frame's preset
    const Shader* current_ = nullptr;                                   // the program in use
    uint64_t frame_ = 0;
    FrameValues frameValues_;
    std::array<GLuint, 2> bound_{}; // this frame's textures on units 0 and 1
    int cullOff_ = -1;              // whether face culling is off; -1 not known yet
    ShadowMap shadows_;
    bool shadowed_ = false;   // this frame's scene has a shadow map
    std::vector<Draw> draws_; // reused every frame
    std::array<glm::vec4, 6> frustum_{};
    int drawnRenderers_ = 0, culledRenderers_ = 0, drawnTriangles_ = 0, drawCalls_ = 0;
    // Mesa's llvmpipe and the like: see DrawList.
    bool softwareRasteriser_ = false;
    static constexpr int kDrawsPerFlush = 200;
};

} // namespace aisle
