/*
 * Culls mesh renderers against the camera's frustum, picks a shader variant for each, and sends
 * them to OpenGL in two sorted passes, opaque parts and then blended ones. Render drives the
 * frame: shadow map first, then the values the draws share, then the draw list, which DrawList
 * walks through Use and DrawRenderer. Variants come from two source strings with defines put in
 * front, stored per preset and feature set. The remembered GL state (program, two textures,
 * culling) is dropped when a frame starts and holds within it only while changes go through these
 * methods. A GL context must be current from construction on.
 */
#include "window/scene_renderer.h"

#include "platform/object.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <glm/matrix.hpp>
#include <string>
#include <string_view>

namespace aisle {

namespace {

// MakeShader puts the variant's defines in front of this text, so the same set must go to both
// stages or their inputs and outputs stop matching. The ambient follows the normal's height: y of
// 1 gives the sky colour, -1 the ground's, 0 an even mix. The shadow step goes through the
// matrix's 3x3 part alone because it is a direction and must not pick up the translation.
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
// What differs from draw to draw is given to the vertex stage and handed on
// flat: the software rasteriser copies the whole of a fragment stage's state
// for every draw whose fragment uniforms change, but not for vertex ones.
uniform vec4 uColor;
uniform vec4 uLabelInk;   // alpha 0: no label
uniform vec4 uArtRect;    // the picture in the atlas: u0, v0, u1, v1; u1 < u0 for none
uniform vec2 uArtFit;     // label coordinates to the picture's square
uniform vec2 uArtFitSide; // the same on the left and right faces
uniform float uGloss;
uniform float uEmission; // 1: shows its own colour whatever the light (lamps, screens)
uniform bool uSticker;
uniform bool uWrapLabel; // the band repeats round the part
flat out vec4 vColor;
flat out vec4 vLabelInk;
flat out vec4 vArtRect;
flat out vec4 vArtFit;  // front in xy, sides in zw
flat out vec4 vSurface; // gloss, emission, sticker, wrapping label
out vec3 vNormal;
out vec3 vWorld;
out vec2 vUv;
out vec2 vLabelUv;
out vec3 vLight;
#ifdef ART
out vec3 vObjNormal;
#endif
#ifdef SHADOWS
// The shadow map's coordinates are affine in the world position, so they
// are found per vertex and interpolated: the point under the surface and
// the step out along its normal, which turns with the face seen.
uniform mat4 uShadowMatrix;
uniform float uNormalOffset;
out vec3 vShadow;
out vec3 vShadowStep;
#endif
void main() {
    vColor = uColor;
    vLabelInk = uLabelInk;
    vArtRect = uArtRect;
    vArtFit = vec4(uArtFit, uArtFitSide);
    vSurface = vec4(uGloss, uEmission, uSticker ? 1.0 : 0.0, uWrapLabel ? 1.0 : 0.0);
#ifdef ART
    vObjNormal = aNormal;
#endif
    vec4 world = uModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = normalize(uNormalMatrix * aNormal);
    vUv = aUv * uTexTransform.xy + uTexTransform.zw;
    vLabelUv = aLabelUv;
#ifdef SHADOWS
    vShadow = (uShadowMatrix * world).xyz;
    vShadowStep = mat3(uShadowMatrix) * (vNormal * uNormalOffset);
#endif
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

// The colour is built in order: surface, then picture or print, then light, highlight and
// emission, so print is lit like the surface under it. A wrapping label keeps only the fraction of
// its x, so 2.3 reads the band at 0.3. Full cover leaves 70 % of the ambient. Gloss sets both
// strength and sharpness of the highlight: 0.5 gives a factor of 0.3 and an exponent of 46.
// Uniforms declared in both stages must keep the same type in each, or the program does not link.
constexpr const char* kFragmentShader = R"(
precision highp sampler2DShadow;
in vec3 vNormal;
in vec3 vWorld;
in vec2 vUv;
in vec2 vLabelUv;
in vec3 vLight;
#ifdef ART
in vec3 vObjNormal;
#endif
flat in vec4 vColor;
flat in vec4 vLabelInk;
flat in vec4 vArtRect;
flat in vec4 vArtFit;
flat in vec4 vSurface;
uniform sampler2D uTexture;
uniform sampler2D uLabel;
uniform sampler2D uArt;
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform vec3 uSky;
uniform vec3 uGround;
uniform vec3 uCameraPos;
#ifdef SHADOWS
in vec3 vShadow;
in vec3 vShadowStep;
uniform sampler2DShadow uShadow;
uniform vec2 uShadowTexel;  // one texel of the map
uniform vec2 uShadowFade;   // the distance from the camera where shadows fade out, start and end
uniform vec2 uAmbientReach; // how far, in map units, the ambient looks for cover
uniform bool uShadowOn;
#endif
out vec4 fragColor;

// What a renderer does not use is compiled out (see Variant): a software
// rasteriser runs both sides of a branch, so a texture lookup skipped by a
// uniform would still be paid for on every pixel. A renderer shows either a
// picture from the art atlas (ART) or a text label (TEXT), never both, so
// each variant samples one of the two.
bool inside(vec2 p) { return p.x >= 0.0 && p.x <= 1.0 && p.y >= 0.0 && p.y <= 1.0; }

void main() {
#ifdef TEXTURED
    vec4 base = vColor * texture(uTexture, vUv);
#else
    vec4 base = vColor;
#endif
#if defined(ART) || defined(TEXT)
    vec2 labelUv = (vSurface.w > 0.5) ? vec2(fract(vLabelUv.x), vLabelUv.y) : vLabelUv;
    if (inside(labelUv)) {
#ifdef ART
        if (vArtRect.z > vArtRect.x) {
            // The picture keeps its square whatever the label's shape, with a margin round it.
            vec2 fit = !(vSurface.w > 0.5) && abs(vObjNormal.x) > 0.7 ? vArtFit.zw : vArtFit.xy;
            vec2 p = (labelUv - 0.5) * fit + 0.5;
            vec4 art = inside(p) ? texture(uArt, mix(vArtRect.xy, vArtRect.zw, p)) : vec4(0.0);
            // A sticker is the picture alone; it is drawn blended, after the opaque
            // meshes, as a shader that may discard would lose the early depth test.
            if (vSurface.z > 0.5) base.a *= art.a;
            base.rgb = mix(base.rgb, art.rgb, art.a);
        } else if (vSurface.z > 0.5) {
            base.a = 0.0;
        }
#else
        if (vSurface.z > 0.5) {
            base.a = 0.0;
        } else if (vLabelInk.a > 0.0) {
            float ink = texture(uLabel, labelUv).a * vLabelInk.a;
            base.rgb = mix(base.rgb, vLabelInk.rgb, ink);
        }
#endif
    }
#endif
#ifdef PIXEL_LIGHTING
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing) n = -n;
    float direct = max(dot(n, uLightDir), 0.0);
    vec3 ambient = mix(uGround, uSky, n.y * 0.5 + 0.5);
#ifdef SHADOWS
    // Where the face is turned from the light the lookup changes nothing,
    // but skipping it there puts a texture read under a branch that differs
    // from pixel to pixel, which costs a software rasteriser more than the
    // read. The ambient cover does change there, so that preset keeps the test.
#ifdef AMBIENT_SHADOWS
    if (uShadowOn && direct > 0.0) {
#else
    if (uShadowOn) {
#endif
        // Receivers look up their shadow a little out along their normal.
        vec3 s = gl_FrontFacing ? vShadow + vShadowStep : vShadow - vShadowStep;
        float lit;
#ifdef SOFT_SHADOWS
        vec2 o = uShadowTexel * 0.75;
        lit = 0.25 * (texture(uShadow, vec3(s.xy + vec2(-o.x, -o.y), s.z)) +
                      texture(uShadow, vec3(s.xy + vec2(o.x, -o.y), s.z)) +
                      texture(uShadow, vec3(s.xy + vec2(-o.x, o.y), s.z)) +
                      texture(uShadow, vec3(s.xy + vec2(o.x, o.y), s.z)));
#else
        lit = texture(uShadow, s);
#endif
#ifdef AMBIENT_SHADOWS
        // Cover nearby towards the light (a board above, a rack beside)
        // also takes some of the ambient: products sit in the shelf's shade.
        vec2 r = uAmbientReach;
        float open = 0.25 * (texture(uShadow, vec3(s.xy + vec2(r.x, 0.0), s.z)) +
                             texture(uShadow, vec3(s.xy - vec2(r.x, 0.0), s.z)) +
                             texture(uShadow, vec3(s.xy + vec2(0.0, r.y), s.z)) +
                             texture(uShadow, vec3(s.xy - vec2(0.0, r.y), s.z)));
        ambient *= mix(0.7, 1.0, max(open, lit));
#endif
        float fade = smoothstep(uShadowFade.x, uShadowFade.y, distance(vWorld, uCameraPos));
        direct *= mix(lit, 1.0, fade);
    }
#endif
    vec3 color = base.rgb * (ambient + uLightColor * direct);
#ifdef SPECULAR
    if (vSurface.x > 0.0 && direct > 0.0) {
        vec3 view = normalize(uCameraPos - vWorld);
        vec3 halfway = normalize(view + uLightDir);
        color += uLightColor * (0.6 * vSurface.x) * pow(max(dot(n, halfway), 0.0), mix(12.0, 80.0, vSurface.x)) *
                 min(direct * 4.0, 1.0);
    }
#endif
#else
    vec3 color = base.rgb * vLight;
#endif
    color = mix(color, base.rgb, vSurface.y);
    fragColor = vec4(color, base.a);
}
)";

// Frustum planes (inward normals in xyz, offset in w) from a view-projection
// matrix with GL's -1..1 depth.
void ExtractPlanes(const glm::mat4& m, std::array<glm::vec4, 6>& planes) {
    // glm stores columns, so the transpose makes t[i] the matrix's row i. A point is inside when
    // -w <= x <= w in clip space, and likewise for y and z; x >= -w becomes (row 3 + row 0) dot
    // point >= 0, which is the first plane. The order is left, right, bottom, top, near, far.
    const glm::mat4 t = glm::transpose(m);
    planes[0] = t[3] + t[0];
    planes[1] = t[3] - t[0];
    planes[2] = t[3] + t[1];
    planes[3] = t[3] - t[1];
    planes[4] = t[3] + t[2];
    planes[5] = t[3] - t[2];
    // Scaling to unit normals turns the offset into a true distance; the floor keeps a degenerate
    // matrix from dividing by zero.
    for (glm::vec4& p : planes)
        p /= std::max(glm::length(glm::vec3(p)), 1e-12f);
}

// True only when the box lies wholly behind one plane. A box that straddles no plane's inside but
// sits off a frustum corner can still be kept, which costs a draw but never loses a visible
// renderer.
bool Outside(const std::array<glm::vec4, 6>& planes, const Bounds& b) {
    const glm::vec3 half = b.extents();
    for (const glm::vec4& p : planes) {
        // The box's half-size measured along the plane's normal. With half extents of 1, a normal
        // of (1, 0, 0) and an offset of 5, the reach is 1: a centre at x = -7 gives -2, below -1,
        // and is outside; one at x = -5.5 gives -0.5 and is kept.
        const float reach = std::abs(p.x) * half.x + std::abs(p.y) * half.y + std::abs(p.z) * half.z;
        if (glm::dot(glm::vec3(p), b.center) + p.w < -reach) return true;
    }
    return false;
}

// The weights sum to 1, so white gives 1. Green counts most: yellow comes to 0.886 and pure red to
// 0.299, which puts them on opposite sides of the ink threshold in DrawRenderer.
float Luminance(const Color& c) {
    return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
}

// Alpha is dropped, as the light uniforms are vec3. Like any glUniform call it writes to the
// program in use, so Use calls it only after glUseProgram.
void SetColor(GLint loc, const Color& c) {
    glUniform3f(loc, c.r, c.g, c.b);
}

} // namespace

SceneRenderer::SceneRenderer(TextureCache& textures) : textures_(textures) {
    // glGetString returns null when it fails, and a string_view must not be built from null, hence
    // the empty fallback, which counts as a hardware renderer.
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const std::string_view renderer = name ? name : "";
    softwareRasteriser_ = renderer.find("llvmpipe") != std::string_view::npos ||
                          renderer.find("softpipe") != std::string_view::npos ||
                          renderer.find("SwiftShader") != std::string_view::npos;
    // The fullest variant shows now whether the sources build; the others
    // are linked when a frame first needs them, which keeps them off the start.
    Variant(kQualityPresets.size() - 1, kTextured | kArt);
}

// Speaks for the shadow map and the one variant built in the constructor; a variant that fails
// later does not change the answer, its renderers are just not drawn.
bool SceneRenderer::ok() const {
    return shadows_.ok() && static_cast<bool>(shaders_.back()[kTextured | kArt].program);
}

// The pointer stays valid for the renderer's life because the table is a fixed array, and Use
// depends on that when it compares against current_. The features value indexes eight slots, so it
// must stay below 8.
SceneRenderer::Shader* SceneRenderer::Variant(size_t preset, unsigned features) {
    Shader& s = shaders_[preset][features];
    if (!s.program && !s.failed) {
        s = MakeShader(kQualityPresets[preset], features);
        // Set after the assignment above, which overwrites the whole entry, flag included.
        s.failed = !s.program;
    }
    return s.program ? &s : nullptr;
}

// Compiles one variant and looks up its uniforms. Names a variant has compiled out get location
// -1, which glUniform calls ignore, so the drawing code sets each value without asking which
// features are in.
SceneRenderer::Shader SceneRenderer::MakeShader(const QualityPreset& preset, unsigned features) {
    std::string defines;
    if (features & kTextured) defines += "#define TEXTURED 1\n";
    if (features & kArt) defines += "#define ART 1\n";
    if (features & kText) defines += "#define TEXT 1\n";
    if (preset.pixelLighting) defines += "#define PIXEL_LIGHTING 1\n";
    if (preset.pixelLighting && preset.specular) defines += "#define SPECULAR 1\n";
    // Shadows need per-pixel lighting, since the lookup sits inside that block of the fragment
    // shader. Render tests the same flag before it draws the map, so the two conditions have to
    // change together.
    if (preset.pixelLighting && preset.shadowMapSize > 0) {
        defines += "#define SHADOWS 1\n";
        if (preset.softShadows) defines += "#define SOFT_SHADOWS 1\n";
        if (preset.ambientShadows) defines += "#define AMBIENT_SHADOWS 1\n";
    }
    Shader s;
    s.program = gl::LinkProgram(std::string("mesh (") + preset.name + ")", defines + kVertexShader,
                                defines + kFragmentShader);
    // Returning before glUseProgram leaves the program in use untouched, so current_ is still
    // right after a failed link in the middle of a frame.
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
    u.gloss = glGetUniformLocation(p, "uGloss");
    u.sticker = glGetUniformLocation(p, "uSticker");
    u.emission = glGetUniformLocation(p, "uEmission");
    u.artRect = glGetUniformLocation(p, "uArtRect");
    u.artFit = glGetUniformLocation(p, "uArtFit");
    u.artFitSide = glGetUniformLocation(p, "uArtFitSide");
    u.wrapLabel = glGetUniformLocation(p, "uWrapLabel");
    u.shadowMatrix = glGetUniformLocation(p, "uShadowMatrix");
    u.shadowTexel = glGetUniformLocation(p, "uShadowTexel");
    u.shadowFade = glGetUniformLocation(p, "uShadowFade");
    u.ambientReach = glGetUniformLocation(p, "uAmbientReach");
    u.shadowOn = glGetUniformLocation(p, "uShadowOn");
    u.normalOffset = glGetUniformLocation(p, "uNormalOffset");
    // Samplers are set on the program in use, and once is enough because a program keeps its
    // uniform values. The units are fixed: 0 surface, 1 label, 2 art, 3 shadow map. Bind and
    // Render rely on these numbers.
    glUseProgram(p);
    glUniform1i(glGetUniformLocation(p, "uTexture"), 0);
    glUniform1i(glGetUniformLocation(p, "uLabel"), 1);
    glUniform1i(glGetUniformLocation(p, "uArt"), 2);
    glUniform1i(glGetUniformLocation(p, "uShadow"), 3);
    return s;
}

// Only units 0 and 1 have a slot in bound_; units 2 and 3 are bound directly by Render. The active
// unit is switched only when the texture changes, so callers must not assume which unit is active
// afterwards.
void SceneRenderer::Bind(int unit, GLuint texture) {
    GLuint& bound = bound_[static_cast<size_t>(unit)];
    if (bound == texture) return;
    bound = texture;
    glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
    glBindTexture(GL_TEXTURE_2D, texture);
}

// Called once per renderer in the opaque pass, and again in the blended pass when it has
// see-through parts. The shader must already be in use, because the uniforms set here go to the
// current program.
void SceneRenderer::DrawRenderer(const MeshRenderer& r, const Shader& shader, bool seeThroughPass) {
    const MeshCache::Shape& shape = meshes_.shape(r.shape);
    const Transform& t = r.transform();
    // The size is applied innermost, in the renderer's own space, before the transform's rotation
    // and scale.
    const glm::mat4 model = glm::scale(t.localToWorld(), r.size);
    // The inverse transpose keeps normals perpendicular under uneven scale: on a box stretched
    // along one axis, the plain matrix would tilt slanted normals towards that axis.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(model)));
    const Uniforms& u = shader.u;
    glUniformMatrix4fv(u.model, 1, GL_FALSE, glm::value_ptr(model));
    glUniformMatrix3fv(u.normalMatrix, 1, GL_FALSE, glm::value_ptr(normalMatrix));
    glUniform1i(u.twoSided, shape.doubleSided ? 1 : 0);
    // Only changes reach the driver: each one it sees makes it copy the draw state anew.
    if (cullOff_ != static_cast<int>(shape.doubleSided)) {
        // Render resets this to -1, which equals neither 0 nor 1, so the first draw of a frame
        // sets the state whatever was left before.
        cullOff_ = shape.doubleSided ? 1 : 0;
        if (shape.doubleSided)
            glDisable(GL_CULL_FACE);
        else
            glEnable(GL_CULL_FACE);
    }

    // The label's area on this renderer: the art when the atlas has it, else the text.
    GLuint label = 0;
    // The shader takes a rectangle as a picture only when its right edge (z) exceeds its left (x);
    // here 0 is not above 1.
    glm::vec4 artRect(1.0f, 0.0f, 0.0f, 0.0f); // none
    if (!r.label.empty() || !r.art.empty()) {
        // Label proportions come from the size in the world, so print is not stretched with the
        // mesh. A plane lies in x and z, so its label's height runs along z. Absolute values keep
        // mirrored scales from giving a negative aspect.
        const glm::vec3 extent = r.size * t.lossyScale();
        const float height = r.shape == MeshShape::Plane ? extent.z : extent.y;
        const float aspect = shape.labelAspect * std::abs(extent.x) / std::max(std::abs(height), 1e-6f);
        if (!r.art.empty() && textures_.art().Find(r.art, artRect)) {
            // The square picture fills 85 % of the label's shorter side.
            constexpr float kArtMargin = 1.0f / 0.85f;
            const auto fit = [&](GLint loc, float a) {
                // The clamp keeps 1/a finite for a flat label. For an aspect of 2 the factors are
                // 2.35 and 1.18: the picture then covers 42.5 % of the width and 85 % of the
                // height, which is a square as the label is twice as wide as high.
                a = std::clamp(a, 0.05f, 20.0f);
                glUniform2f(loc, kArtMargin * std::max(a, 1.0f), kArtMargin * std::max(1.0f / a, 1.0f));
            };
            fit(u.artFit, aspect);
            fit(u.artFitSide, shape.sideLabelAspect * std::abs(extent.z) / std::max(std::abs(height), 1e-6f));
        } else {
            // Puts back "none" whatever the failed lookup left in the rectangle, so the text path
            // never shows a picture.
            artRect = {1.0f, 0.0f, 0.0f, 0.0f};
            if (!r.label.empty()) label = textures_.Label(r.label, aspect);
        }
    }
    // Unit 1 gets a texture even without a label; it is the ink's alpha of 0 that keeps print off.
    Bind(1, label ? label : textures_.White());

    for (const MeshPart& part : shape.parts) {
        const bool hasMaterial = part.materialSlot < static_cast<int>(r.materials.size());
        const Material* material =
            hasMaterial ? &r.materials[static_cast<size_t>(part.materialSlot)] : nullptr;
        const Color color = material ? material->color : part.fallbackColor;
        // Sorts parts between the passes, so none is drawn in both. An opaque cap goes out in the
        // first pass and a body with alpha 0.4 in the second, though both belong to one renderer.
        if ((color.a < 1.0f || part.sticker) != seeThroughPass) continue;
        const bool textured = material && part.textured && !material->texture.empty();
        Bind(0, textured ? textures_.Surface(material->texture) : textures_.White());
        if (textured)
            glUniform4f(u.texTransform, material->textureScale.x, material->textureScale.y,
                        material->textureOffset.x, material->textureOffset.y);
        else
            glUniform4f(u.texTransform, 1.0f, 1.0f, 0.0f, 0.0f);
        glUniform4f(u.color, color.r, color.g, color.b, color.a);
        constexpr std::string_view kGloss = "_Glossiness";
        // A material overrides the shape's own gloss only if it carries the property, so one that
        // leaves it out keeps the part's default.
        glUniform1f(u.gloss,
                    material && material->HasProperty(kGloss) ? material->GetFloat(kGloss) : part.gloss);
        glUniform1i(u.sticker, part.sticker ? 1 : 0);
        glUniform1i(u.wrapLabel, part.wrapLabel ? 1 : 0);
        glUniform1f(u.emission, material ? std::clamp(material->GetFloat("_Emission"), 0.0f, 1.0f) : 0.0f);
        // Pictures and print belong to slot 0 alone. The other parts must still write an empty
        // rectangle, because a uniform keeps the previous draw's value.
        if (part.materialSlot == 0)
            glUniform4f(u.artRect, artRect.x, artRect.y, artRect.z, artRect.w);
        else
            glUniform4f(u.artRect, 1.0f, 0.0f, 0.0f, 0.0f);
        // Dark print on light packs, light print on dark ones.
        if (label && part.materialSlot == 0) {
            // A yellow pack at 0.886 gets near-black print of 0.08, a red one at 0.299 gets
            // near-white of 0.97.
            const float ink = Luminance(color) > 0.55f ? 0.08f : 0.97f;
            glUniform4f(u.labelInk, ink, ink, ink, 1.0f);
        } else {
            glUniform4f(u.labelInk, 0.0f, 0.0f, 0.0f, 0.0f);
        }
        drawnTriangles_ += static_cast<int>(part.indexCount / 3);
        ++drawCalls_;
        // The last argument is a byte offset into the index buffer of the vertex array Render has
        // bound, not a pointer: a part starting at index 36 begins at byte 144.
        glDrawElements(
            GL_TRIANGLES, static_cast<GLsizei>(part.indexCount), GL_UNSIGNED_INT,
            reinterpret_cast<const void*>(static_cast<size_t>(part.firstIndex) * sizeof(uint32_t)));
    }
}

// Features a renderer's pixels need: its material's texture, and its
// picture, or else its text label or its sticker (which shows nothing
// without a picture).
unsigned SceneRenderer::FeaturesOf(const MeshRenderer& r) const {
    const MeshCache::Shape& shape = meshes_.shape(r.shape);
    unsigned features = 0;
    glm::vec4 artRect;
    // Must agree with DrawRenderer's choice, which makes the same lookup: art missing from the
    // atlas falls through to the text variant. At most one of the two bits is set, so a textured
    // renderer with art gives 1 + 2 = 3.
    if (!r.art.empty() && textures_.art().Find(r.art, artRect))
        features |= kArt;
    else if (!r.label.empty() || shape.hasSticker)
        features |= kText;
    for (const MeshPart& part : shape.parts) {
        const auto slot = static_cast<size_t>(part.materialSlot);
        // One textured part is enough, as the variant serves the whole renderer; its untextured
        // parts then sample the White texture instead.
        if (part.textured && slot < r.materials.size() && !r.materials[slot].texture.empty()) {
            features |= kTextured;
            break;
        }
    }
    return features;
}

// Null means the variant did not build, and the caller skips that draw. The program in use then
// stays as it was.
const SceneRenderer::Shader* SceneRenderer::Use(unsigned features) {
    Shader* shader = Variant(presetIndex_, features);
    if (!shader || shader == current_) return shader;
    current_ = shader;
    glUseProgram(shader->program.id());
    // Render raises frame_ before drawing, so it is at least 1 here and a newly linked variant,
    // whose frame is 0, never passes for already set.
    if (shader->frame == frame_) return shader;
    // The frame's own values, once per frame on each variant that draws.
    shader->frame = frame_;
    const Uniforms& u = shader->u;
    const FrameValues& f = frameValues_;
    glUniformMatrix4fv(u.viewProj, 1, GL_FALSE, glm::value_ptr(f.viewProj));
    glUniform3f(u.lightDir, f.toLight.x, f.toLight.y, f.toLight.z);
    SetColor(u.lightColor, f.lightColor);
    SetColor(u.sky, f.sky);
    SetColor(u.ground, f.ground);
    glUniform3f(u.cameraPos, f.cameraPos.x, f.cameraPos.y, f.cameraPos.z);
    // Sent on shadowless frames too, since the program would otherwise keep the last frame's
    // value. The other shadow uniforms may go stale, as the fragment stage ignores them while this
    // is off.
    glUniform1i(u.shadowOn, shadowed_ ? 1 : 0);
    if (shadowed_) {
        glUniformMatrix4fv(u.shadowMatrix, 1, GL_FALSE, glm::value_ptr(shadows_.worldToShadow()));
        glUniform2f(u.shadowTexel, f.shadowTexel, f.shadowTexel);
        // With a shadow distance of 40, shadows start to fade at 32 and are gone at 40, which
        // hides the map's edge.
        glUniform2f(u.shadowFade, shadows_.distance() * 0.8f, shadows_.distance());
        // Two texels out along the normal: lit faces never shadow themselves.
        glUniform1f(u.normalOffset, 2.0f * shadows_.texelWorldSize());
        // The ambient looks for cover about 25 cm away.
        const float reach =
            std::min(0.25f / std::max(shadows_.texelWorldSize(), 1e-6f), 64.0f) * f.shadowTexel;
        // In map units: with texels 0.02 wide, 0.25 / 0.02 is 12.5 texels, or about 0.012 of a
        // 1024-texel map. The cap of 64 texels takes over for very fine maps.
        glUniform2f(u.ambientReach, reach, reach);
    }
    return shader;
}

void SceneRenderer::DrawList() {
    // Each variant's renderers together, front to back within it. The plain
    // ones go first: they are the racks, shelves and walls, the big
    // surfaces that hide whole rows of packs behind them, and the cheapest
    // to shade. The packs and signs come after, in front of them, and what a
    // rack hides of them fails the depth test unshaded. (Labelled packs
    // first left every pack behind a rack's back panel shaded, a fifth of a
    // frame in a line of racks.)
    std::sort(draws_.begin(), draws_.end(), [](const Draw& a, const Draw& b) {
        // Feature bits give the order directly: 0 is plain, 1 textured, 2 and 3 have art, 4 and 5
        // text. Depth grows away from the camera, so ascending is front to back.
        return a.features != b.features ? a.features < b.features : a.depth < b.depth;
    });
    bool anySeeThrough = false;
    int sinceFlush = 0;
    for (const Draw& d : draws_) {
        // See-through renderers also take part in this pass, as some of their parts may be opaque.
        anySeeThrough = anySeeThrough || d.seeThrough;
        if (const Shader* shader = Use(d.features)) DrawRenderer(*d.renderer, *shader, false);
        // A software rasteriser sorts a whole frame's triangles into tiles on
        // this thread before its own threads draw any: handed the frame in
        // parts, they draw one part while this thread sorts the next. A
        // tiled GPU would store and reload its tiles for every part.
        if (softwareRasteriser_ && ++sinceFlush == kDrawsPerFlush) {
            // Counts renderers, not draw calls: a list of 450 is flushed after 200 and 400, and
            // the last 50 go without a flush here.
            glFlush();
            sinceFlush = 0;
        }
    }
    if (!anySeeThrough) return;
    // See-through parts blend over what is behind them, so they go from back to front whatever their variant.
    std::sort(draws_.begin(), draws_.end(), [](const Draw& a, const Draw& b) { return a.depth > b.depth; });
    glEnable(GL_BLEND);
    // Colour blends by source alpha, but alpha itself uses a factor of 1, so an opaque target
    // stays opaque: 0.4 + 1 x 0.6 = 1. The colour's factors would give 0.16 + 0.6 = 0.76.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Blended parts are still tested against the opaque depth but do not write their own, so one
    // cannot hide another.
    glDepthMask(GL_FALSE);
    for (const Draw& d : draws_)
        if (d.seeThrough)
            if (const Shader* shader = Use(d.features)) DrawRenderer(*d.renderer, *shader, true);
    // Has to be turned back on: glClear obeys the depth mask, so the next clear of the depth
    // buffer would otherwise do nothing.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

void SceneRenderer::Render(const Camera& camera, const RenderSettings& settings) {
    const QualityPreset& preset = settings.preset();
    // Works only because preset() returns a reference into kQualityPresets itself; a reference to
    // a copy would make this subtraction meaningless.
    presetIndex_ = static_cast<size_t>(&preset - kQualityPresets.data());
    drawnRenderers_ = culledRenderers_ = drawnTriangles_ = drawCalls_ = 0;
    ++frame_;
    // Other passes change programs, textures and culling between frames, so what was remembered no
    // longer holds.
    current_ = nullptr;
    bound_ = {0, 0};
    cullOff_ = -1;

    // The shadow pass has its own target; the scene's comes back after it.
    GLint target = 0;
    GLint viewport[4] = {0, 0, 0, 0};
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &target);
    glGetIntegerv(GL_VIEWPORT, viewport);
    // Runs before any of the scene's own state is set below, so what the shadow pass changes is
    // overwritten. Without per-pixel lighting the map is not drawn at all.
    shadowed_ =
        preset.pixelLighting && shadows_.Render(camera, settings.lightDirection, settings.shadowDistance,
                                                preset.shadowMapSize, meshes_);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(target));
    glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);

    const glm::mat4 view = camera.worldToCameraMatrix();
    FrameValues& f = frameValues_;
    f.viewProj = camera.projectionMatrix() * view;
    ExtractPlanes(f.viewProj, frustum_);
    // The setting is the way the rays travel, while the shader wants the way back to the light. It
    // must not have zero length, which cannot be normalised.
    f.toLight = -glm::normalize(settings.lightDirection);
    f.cameraPos = camera.transform().position();
    f.lightColor = settings.lightColor;
    f.sky = settings.ambientSky;
    f.ground = settings.ambientGround;
    f.shadowTexel = preset.shadowMapSize > 0 ? 1.0f / static_cast<float>(preset.shadowMapSize) : 0.0f;

    glEnable(GL_DEPTH_TEST);
    // Less-or-equal lets a surface at exactly the stored depth still draw.
    glDepthFunc(GL_LEQUAL);
    // Camera space keeps the world's left-handed axes, so faces that are
    // counter-clockwise around their normal show clockwise on screen.
    glFrontFace(GL_CW);
    glCullFace(GL_BACK);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);

    // The art's first use uploads it, which takes the active unit: it is made before unit 2 is chosen.
    const GLuint art = textures_.ArtTexture();
    // Both textures are the same for the whole frame, so they are bound once here, outside Bind's
    // bookkeeping.
    glActiveTexture(GL_TEXTURE2);
    glBindTexture(GL_TEXTURE_2D, art);
    glActiveTexture(GL_TEXTURE3);
    glBindTexture(GL_TEXTURE_2D, shadowed_ ? shadows_.depthTexture() : 0);
    meshes_.Bind();

    // The list holds plain pointers into the scene, good only during this call, so it is emptied
    // before anything reads it.
    draws_.clear();
    for (const Renderer* base : Renderer::All()) {
        const auto* r = dynamic_cast<const MeshRenderer*>(base);
        if (!r) continue;
        const Bounds bounds = r->bounds();
        // Culled before the variant is chosen, which spares the atlas lookup for what is out of
        // view.
        if (Outside(frustum_, bounds)) {
            ++culledRenderers_;
            continue;
        }
        ++drawnRenderers_;
        // The box's centre stands for the whole renderer, so the order between large or
        // overlapping ones is approximate.
        const float depth = glm::vec3(view * glm::vec4(bounds.center, 1.0f)).z;
        // A renderer with any see-through part (or a sticker) draws those parts again later.
        const bool seeThrough = meshes_.shape(r->shape).hasSticker ||
                                std::any_of(r->materials.begin(), r->materials.end(),
                                            [](const Material& m) { return m.color.a < 1.0f; });
        draws_.push_back({r, depth, seeThrough, FeaturesOf(*r)});
    }
    DrawList();
    // Unbinding keeps later index buffer bindings from being recorded in the meshes' vertex array.
    glBindVertexArray(0);
}

} // namespace aisle
