#include "window/scene_renderer.h"

#include "platform/object.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <glm/matrix.hpp>
#include <string>

namespace aisle {

namespace {

constexpr const char* kVertexShader = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec2 aLabelUv;
uniform mat4 uViewProj;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform vec4 uTexTransform; // scale in xy, offset in zw
uniform vec3 uLightDir;     // towards the light
uniform vec3 uLightColor;
uniform vec3 uSky;
uniform vec3 uGround;
uniform bool uTwoSided;
out vec3 vNormal;
out vec3 vWorld;
out vec2 vUv;
out vec2 vLabelUv;
out vec3 vLight;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = normalize(uNormalMatrix * aNormal);
    vUv = aUv * uTexTransform.xy + uTexTransform.zw;
    vLabelUv = aLabelUv;
#ifndef PIXEL_LIGHTING
    float d = dot(vNormal, uLightDir);
    d = uTwoSided ? abs(d) : max(d, 0.0);
    vLight = mix(uGround, uSky, vNormal.y * 0.5 + 0.5) + uLightColor * d;
#else
    vLight = vec3(0.0);
#endif
    gl_Position = uViewProj * world;
}
)";

constexpr const char* kFragmentShader = R"(
in vec3 vNormal;
in vec3 vWorld;
in vec2 vUv;
in vec2 vLabelUv;
in vec3 vLight;
uniform vec4 uColor;
uniform vec4 uLabelInk; // alpha 0: no label
uniform sampler2D uTexture;
uniform sampler2D uLabel;
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform vec3 uSky;
uniform vec3 uGround;
uniform vec3 uCameraPos;
out vec4 fragColor;
void main() {
    vec4 base = uColor * texture(uTexture, vUv);
    if (uLabelInk.a > 0.0 && vLabelUv.x >= 0.0 && vLabelUv.x <= 1.0 && vLabelUv.y >= 0.0 && vLabelUv.y <= 1.0) {
        float ink = texture(uLabel, vLabelUv).a * uLabelInk.a;
        base.rgb = mix(base.rgb, uLabelInk.rgb, ink);
    }
#ifdef PIXEL_LIGHTING
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing) n = -n;
    vec3 light = mix(uGround, uSky, n.y * 0.5 + 0.5) + uLightColor * max(dot(n, uLightDir), 0.0);
    vec3 color = base.rgb * light;
#ifdef SPECULAR
    vec3 view = normalize(uCameraPos - vWorld);
    vec3 halfway = normalize(view + uLightDir);
    color += uLightColor * 0.25 * pow(max(dot(n, halfway), 0.0), 32.0);
#endif
#else
    vec3 color = base.rgb * vLight;
#endif
    fragColor = vec4(color, base.a);
}
)";

// Frustum planes (inward normals in xyz, offset in w) from a view-projection
// matrix with GL's -1..1 depth.
void ExtractPlanes(const glm::mat4& m, std::array<glm::vec4, 6>& planes) {
    const glm::mat4 t = glm::transpose(m);
    planes[0] = t[3] + t[0];
    planes[1] = t[3] - t[0];
    planes[2] = t[3] + t[1];
    planes[3] = t[3] - t[1];
    planes[4] = t[3] + t[2];
    planes[5] = t[3] - t[2];
    for (glm::vec4& p : planes)
        p /= std::max(glm::length(glm::vec3(p)), 1e-12f);
}

bool Outside(const std::array<glm::vec4, 6>& planes, const Bounds& b) {
    const glm::vec3 half = b.extents();
    for (const glm::vec4& p : planes) {
        const float reach = std::abs(p.x) * half.x + std::abs(p.y) * half.y + std::abs(p.z) * half.z;
        if (glm::dot(glm::vec3(p), b.center) + p.w < -reach) return true;
    }
    return false;
}

float Luminance(const Color& c) {
    return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
}

void SetColor(GLint loc, const Color& c) {
    glUniform3f(loc, c.r, c.g, c.b);
}

} // namespace

SceneRenderer::SceneRenderer(TextureCache& textures) : textures_(textures) {
    shaders_[0] = MakeShader(false, false);
    shaders_[1] = MakeShader(true, false);
    shaders_[2] = MakeShader(true, true);
}

bool SceneRenderer::ok() const {
    return std::all_of(shaders_.begin(), shaders_.end(),
                       [](const Shader& s) { return static_cast<bool>(s.program); });
}

SceneRenderer::Shader SceneRenderer::MakeShader(bool pixelLighting, bool specular) {
    std::string defines;
    if (pixelLighting) defines += "#define PIXEL_LIGHTING 1\n";
    if (specular) defines += "#define SPECULAR 1\n";
    Shader s;
    s.program = gl::LinkProgram(pixelLighting ? (specular ? "mesh (highlights)" : "mesh (pixel lit)")
                                              : "mesh (vertex lit)",
                                defines + kVertexShader, defines + kFragmentShader);
    if (!s.program) return s;
    const GLuint p = s.program.id();
    Uniforms& u = s.u;
    u.viewProj = glGetUniformLocation(p, "uViewProj");
    u.model = glGetUniformLocation(p, "uModel");
    u.normalMatrix = glGetUniformLocation(p, "uNormalMatrix");
    u.texTransform = glGetUniformLocation(p, "uTexTransform");
    u.color = glGetUniformLocation(p, "uColor");
    u.labelInk = glGetUniformLocation(p, "uLabelInk");
    u.lightDir = glGetUniformLocation(p, "uLightDir");
    u.lightColor = glGetUniformLocation(p, "uLightColor");
    u.sky = glGetUniformLocation(p, "uSky");
    u.ground = glGetUniformLocation(p, "uGround");
    u.cameraPos = glGetUniformLocation(p, "uCameraPos");
    u.twoSided = glGetUniformLocation(p, "uTwoSided");
    glUseProgram(p);
    glUniform1i(glGetUniformLocation(p, "uTexture"), 0);
    glUniform1i(glGetUniformLocation(p, "uLabel"), 1);
    return s;
}

void SceneRenderer::DrawRenderer(const MeshRenderer& r, const Shader& shader, bool seeThroughPass) {
    const MeshCache::Shape& shape = meshes_.shape(r.shape);
    const Transform& t = r.transform();
    const glm::mat4 model = glm::scale(t.localToWorld(), r.size);
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(model)));
    const Uniforms& u = shader.u;
    glUniformMatrix4fv(u.model, 1, GL_FALSE, glm::value_ptr(model));
    glUniformMatrix3fv(u.normalMatrix, 1, GL_FALSE, glm::value_ptr(normalMatrix));
    glUniform1i(u.twoSided, shape.doubleSided ? 1 : 0);
    if (shape.doubleSided)
        glDisable(GL_CULL_FACE);
    else
        glEnable(GL_CULL_FACE);

    // The label's area on this renderer, for the shape of its texture.
    GLuint label = 0;
    if (!r.label.empty()) {
        const glm::vec3 extent = r.size * t.lossyScale();
        const float height = r.shape == MeshShape::Plane ? extent.z : extent.y;
        const float aspect = shape.labelAspect * std::abs(extent.x) / std::max(std::abs(height), 1e-6f);
        label = textures_.Label(r.label, aspect);
    }
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, label ? label : textures_.White());

    for (const MeshPart& part : shape.parts) {
        const bool hasMaterial = part.materialSlot < static_cast<int>(r.materials.size());
        const Material* material =
            hasMaterial ? &r.materials[static_cast<size_t>(part.materialSlot)] : nullptr;
        const Color color = material ? material->color : part.fallbackColor;
        if ((color.a < 1.0f) != seeThroughPass) continue;
        const bool textured = material && part.textured && !material->texture.empty();
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, textured ? textures_.Surface(material->texture) : textures_.White());
        if (textured)
            glUniform4f(u.texTransform, material->textureScale.x, material->textureScale.y,
                        material->textureOffset.x, material->textureOffset.y);
        else
            glUniform4f(u.texTransform, 1.0f, 1.0f, 0.0f, 0.0f);
        glUniform4f(u.color, color.r, color.g, color.b, color.a);
        // Dark print on light packs, light print on dark ones.
        if (label && part.materialSlot == 0) {
            const float ink = Luminance(color) > 0.55f ? 0.08f : 0.97f;
            glUniform4f(u.labelInk, ink, ink, ink, 1.0f);
        } else {
            glUniform4f(u.labelInk, 0.0f, 0.0f, 0.0f, 0.0f);
        }
        glDrawElements(
            GL_TRIANGLES, static_cast<GLsizei>(part.indexCount), GL_UNSIGNED_INT,
            reinterpret_cast<const void*>(static_cast<size_t>(part.firstIndex) * sizeof(uint32_t)));
    }
}

void SceneRenderer::DrawList(const Shader& shader) {
    std::sort(draws_.begin(), draws_.end(), [](const Draw& a, const Draw& b) { return a.depth < b.depth; });
    for (const Draw& d : draws_)
        DrawRenderer(*d.renderer, shader, false);
    if (std::none_of(draws_.begin(), draws_.end(), [](const Draw& d) { return d.seeThrough; })) return;
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    for (auto it = draws_.rbegin(); it != draws_.rend(); ++it)
        if (it->seeThrough) DrawRenderer(*it->renderer, shader, true);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

void SceneRenderer::Render(const Camera& camera, const RenderSettings& settings) {
    const QualityPreset& preset = settings.preset();
    const Shader& shader = shaders_[preset.pixelLighting ? (preset.specular ? 2 : 1) : 0];
    drawnRenderers_ = culledRenderers_ = 0;
    if (!shader.program) return;

    const glm::mat4 view = camera.worldToCameraMatrix();
    const glm::mat4 viewProj = camera.projectionMatrix() * view;
    ExtractPlanes(viewProj, frustum_);
    const glm::vec3 toLight = -glm::normalize(settings.lightDirection);
    const glm::vec3 cameraPos = camera.transform().position();

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // Camera space keeps the world's left-handed axes, so faces that are
    // counter-clockwise around their normal show clockwise on screen.
    glFrontFace(GL_CW);
    glCullFace(GL_BACK);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);

    glUseProgram(shader.program.id());
    const Uniforms& u = shader.u;
    glUniformMatrix4fv(u.viewProj, 1, GL_FALSE, glm::value_ptr(viewProj));
    glUniform3f(u.lightDir, toLight.x, toLight.y, toLight.z);
    SetColor(u.lightColor, settings.lightColor);
    SetColor(u.sky, settings.ambientSky);
    SetColor(u.ground, settings.ambientGround);
    glUniform3f(u.cameraPos, cameraPos.x, cameraPos.y, cameraPos.z);
    meshes_.Bind();

    draws_.clear();
    for (const Renderer* base : Renderer::All()) {
        const auto* r = dynamic_cast<const MeshRenderer*>(base);
        if (!r) continue;
        const Bounds bounds = r->bounds();
        if (Outside(frustum_, bounds)) {
            ++culledRenderers_;
            continue;
        }
        ++drawnRenderers_;
        const float depth = glm::vec3(view * glm::vec4(bounds.center, 1.0f)).z;
        // A renderer with any see-through part draws those parts again later.
        const bool seeThrough = std::any_of(r->materials.begin(), r->materials.end(),
                                            [](const Material& m) { return m.color.a < 1.0f; });
        draws_.push_back({r, depth, seeThrough});
    }
    DrawList(shader);
    glBindVertexArray(0);
}

} // namespace aisle
