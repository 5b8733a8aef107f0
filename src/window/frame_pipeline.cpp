/*
 * Draws the scene into an offscreen buffer, possibly smaller than the screen, and then composites
 * it onto the screen with the effects the settings ask for. BeginScene picks the target and clears
 * it, the caller draws, and Finish composites; when nothing needs the extra pass, direct_ sends
 * the scene straight to the screen and Finish only resets state. Both calls of a frame should get
 * the same screen size and settings, because Finish reuses the decision and buffer size BeginScene
 * stored. Composite programs are built by Variant, one per combination of effects, and cached.
 */
#include "window/frame_pipeline.h"

#include "platform/log.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace aisle {

namespace {

// The positions come from gl_VertexID alone: vertices 0, 1 and 2 give p = (0,0), (2,0) and (0,2),
// so corners at (-1,-1), (3,-1) and (-1,3). The part inside the screen has vUv running from 0 to
// 1.
constexpr const char* kVertexShader = R"(
out vec2 vUv;
void main() {
    // One triangle that covers the screen.
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vUv = p;
    gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Each effect is compiled in or out rather than switched by a uniform: a
// software rasteriser runs both sides of a branch, so every sample of an
// effect that is off would still be paid for on every pixel.
constexpr const char* kFragmentShader = R"(
in vec2 vUv;
uniform sampler2D uScene;
uniform sampler2D uMask;
uniform vec2 uTexel;
uniform float uWeight;
uniform float uThreshold;
uniform int uThickness;
uniform int uColorCount;
out vec4 fragColor;

float luma(vec3 c) { return dot(c, vec3(0.299, 0.587, 0.114)); }
float luma(vec2 uv) { return luma(texture(uScene, uv).rgb); }

#ifdef SMOOTH
// Edge smoothing: the brightness of the four diagonal neighbours gives the
// direction across an edge; the pixel is blended with samples along the
// edge, unless that blend leaves the neighbourhood's range (a detail, not
// an edge).
vec3 smoothed(vec2 uv) {
    vec3 c = texture(uScene, uv).rgb;
    float nw = luma(uv + vec2(-uTexel.x, uTexel.y)), ne = luma(uv + uTexel);
    float sw = luma(uv - uTexel), se = luma(uv + vec2(uTexel.x, -uTexel.y));
    float m = luma(c);
    float lo = min(m, min(min(nw, ne), min(sw, se)));
    float hi = max(m, max(max(nw, ne), max(sw, se)));
    vec2 dir = vec2((sw + se) - (nw + ne), (nw + sw) - (ne + se));
    float reduce = max((nw + ne + sw + se) * 0.03125, 1.0 / 128.0);
    dir = clamp(dir / (min(abs(dir.x), abs(dir.y)) + reduce), -8.0, 8.0) * uTexel;
    vec3 near = 0.5 * (texture(uScene, uv - dir / 6.0).rgb + texture(uScene, uv + dir / 6.0).rgb);
    vec3 far = 0.5 * near + 0.25 * (texture(uScene, uv - dir * 0.5).rgb + texture(uScene, uv + dir * 0.5).rgb);
    float f = luma(far);
    return (f < lo || f > hi) ? near : far;
}
#endif

void main() {
#ifdef SMOOTH
    vec3 c = smoothed(vUv);
#elif defined(SAME_SIZE)
    // The scene buffer is the screen's size: each pixel takes its own texel,
    // with none of the filter's four taps and weights.
    vec3 c = texelFetch(uScene, ivec2(gl_FragCoord.xy), 0).rgb;
#else
    vec3 c = texture(uScene, vUv).rgb;
#endif
#ifdef FILTER
    {
        // Posterise, then ink the edges a Sobel operator finds at the given reach.
        float steps = float(max(uColorCount, 2) - 1);
        vec3 poster = floor(c * steps + 0.5) / steps;
        vec2 d = uTexel * float(max(uThickness, 1));
        float tl = luma(vUv + vec2(-d.x, d.y)), t = luma(vUv + vec2(0.0, d.y)), tr = luma(vUv + d);
        float l = luma(vUv - vec2(d.x, 0.0)), r = luma(vUv + vec2(d.x, 0.0));
        float bl = luma(vUv - d), b = luma(vUv - vec2(0.0, d.y)), br = luma(vUv + vec2(d.x, -d.y));
        float gx = (tr + 2.0 * r + br) - (tl + 2.0 * l + bl);
        float gy = (tl + 2.0 * t + tr) - (bl + 2.0 * b + br);
        float edge = step(uThreshold, length(vec2(gx, gy)));
        vec3 filtered = mix(poster, vec3(0.05), edge);
        float amount = clamp(uWeight, 0.0, 1.0) * texture(uMask, vUv).r;
        c = mix(c, filtered, amount);
    }
#endif
#ifdef POST
    {
        // A gentle grade: a little more contrast and colour, a warm tint,
        // and a vignette darkening the corners.
        c = (c - 0.5) * 1.08 + 0.5;
        float grey = dot(c, vec3(0.299, 0.587, 0.114));
        c = mix(vec3(grey), c, 1.15) * vec3(1.03, 1.0, 0.95);
        float r = length((vUv - 0.5) * vec2(1.0, 1.2));
        c *= mix(1.0, 0.6, smoothstep(0.35, 0.85, r));
    }
#endif
    fragColor = vec4(clamp(c, 0.0, 1.0), 1.0);
}
)";

} // namespace

// Needs a current GL context, since the vertex array and the first program are made here.
FramePipeline::FramePipeline() : emptyVao_(gl::MakeVertexArray()) {
    // The stores' grade is built now, the other combinations when first asked for.
    Variant(kPost | kSameSize);
}

// Returns the program for a set of effect bits, or null if it does not build. A failure is
// remembered, so a broken shader is not compiled again on every frame.
const FramePipeline::Composite* FramePipeline::Variant(unsigned effects) {
    Composite& c = composites_[effects];
    if (c.program || c.failed) return c.program ? &c : nullptr;
    std::string defines;
    if (effects & kSmooth) defines += "#define SMOOTH 1\n";
    if (effects & kFilter) defines += "#define FILTER 1\n";
    if (effects & kPost) defines += "#define POST 1\n";
    // The shader tests SMOOTH first, so this define changes nothing when edge smoothing is on:
    // that path needs filtered samples even at equal size.
    if (effects & kSameSize) defines += "#define SAME_SIZE 1\n";
    // The defines go in front of the shader source so that its #ifdef blocks see them.
    c.program = gl::LinkProgram("composite", kVertexShader, defines + kFragmentShader);
    if (!c.program) {
        c.failed = true;
        return nullptr;
    }
    const GLuint p = c.program.id();
    glUseProgram(p);
    // Sampler units are stored in the program, so setting them once is enough. They must match the
    // units Finish binds: 0 for the scene, 1 for the mask.
    glUniform1i(glGetUniformLocation(p, "uScene"), 0);
    glUniform1i(glGetUniformLocation(p, "uMask"), 1);
    // A uniform whose effect is compiled out has location -1, and GL ignores writes to it, so
    // Finish can set all five without asking which variant it has.
    c.texelLoc = glGetUniformLocation(p, "uTexel");
    c.weightLoc = glGetUniformLocation(p, "uWeight");
    c.thresholdLoc = glGetUniformLocation(p, "uThreshold");
    c.thicknessLoc = glGetUniformLocation(p, "uThickness");
    c.colorCountLoc = glGetUniformLocation(p, "uColorCount");
    return &c;
}

void FramePipeline::Allocate(int width, int height) {
    // The size is recorded even if the buffer turns out incomplete, so BeginScene does not
    // allocate again, and log the error again, on each frame of the same size.
    width_ = width;
    height_ = height;
    sceneFbo_ = gl::MakeFramebuffer();
    sceneColor_ = gl::MakeTexture();
    gl::BindForUpload(sceneColor_.id());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // There are no mipmaps, and the default minifying filter would need them; linear filtering
    // also smooths the enlargement of a reduced scene.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // The smoothing and Sobel samples reach past the border, where repeating would bring in
    // colours from the opposite side.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Depth is only tested while the scene is drawn and is not sampled afterwards, so a
    // renderbuffer is enough.
    sceneDepth_ = gl::MakeRenderbuffer();
    glBindRenderbuffer(GL_RENDERBUFFER, sceneDepth_.id());
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, sceneFbo_.id());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, sceneColor_.id(), 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, sceneDepth_.id());
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        Debug::LogError("Scene buffer " + std::to_string(width) + "x" + std::to_string(height) +
                        " is incomplete");
}

void FramePipeline::BeginScene(int screenWidth, int screenHeight, const RenderSettings& settings) {
    // std::clamp would let a NaN through, so a scale that is not finite counts as full size.
    const float scale =
        std::isfinite(settings.renderScale) ? std::clamp(settings.renderScale, 0.1f, 1.0f) : 1.0f;
    // Rounded to the nearest pixel: 1281 at scale 0.5 is 640.5, which gives 641. A 4-pixel side at
    // 0.1 rounds to 0 and is raised to 1, as a buffer needs some area.
    const int width = std::max(1, static_cast<int>(std::lround(static_cast<float>(screenWidth) * scale)));
    const int height = std::max(1, static_cast<int>(std::lround(static_cast<float>(screenHeight) * scale)));
    screenWidth_ = screenWidth;
    screenHeight_ = screenHeight;
    // Every condition must hold: a reduced size or any single effect needs the scene as a texture
    // for the composite pass.
    direct_ = width == screenWidth && height == screenHeight && !settings.preset().smoothEdges &&
              !settings.postProcessing && !settings.cameraFilter.enabled;
    if (direct_) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, screenWidth, screenHeight);
    } else {
        // The buffer is kept from frame to frame and rebuilt only when the scaled size changes,
        // through the window or renderScale.
        if (width != width_ || height != height_) Allocate(width, height);
        glBindFramebuffer(GL_FRAMEBUFFER, sceneFbo_.id());
        glViewport(0, 0, width_, height_);
    }
    const Color& c = settings.clearColor;
    glClearColor(c.r, c.g, c.b, 1.0f);
    // glClear obeys the depth write mask, so if earlier drawing left it off, the old depth values
    // would survive the clear.
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void FramePipeline::Finish(int screenWidth, int screenHeight, const RenderSettings& settings,
                           GLuint maskTexture) {
    // The scene is already on the screen. Only the state is reset, so that later drawing finds the
    // same state on both paths: screen framebuffer bound, and depth test, culling and blending
    // off.
    if (direct_) {
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
        glDisable(GL_BLEND);
        return;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, screenWidth, screenHeight);
    // The triangle has to replace every pixel, whatever depth the screen's own buffer holds, since
    // BeginScene cleared only the offscreen one on this path.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    const CameraFilterSettings& f = settings.cameraFilter;
    // Post-processing at full size gives kPost | kSameSize, the variant the constructor built; at
    // half scale it gives kPost alone, which is built on its first use.
    const unsigned effects = (settings.preset().smoothEdges ? kSmooth : 0u) | (f.enabled ? kFilter : 0u) |
                             (settings.postProcessing ? kPost : 0u) |
                             (width_ == screenWidth && height_ == screenHeight ? kSameSize : 0u);
    const Composite* c = Variant(effects);
    if (!c) return;
    glUseProgram(c->program.id());
    // One texel of the scene buffer, not of the screen: with a 400-pixel buffer on an 800-pixel
    // screen the step is 1/400, so a thickness of 1 reaches two screen pixels.
    glUniform2f(c->texelLoc, 1.0f / static_cast<float>(width_), 1.0f / static_cast<float>(height_));
    glUniform1f(c->weightLoc, f.weight);
    glUniform1f(c->thresholdLoc, f.threshold);
    glUniform1i(c->thicknessLoc, f.thickness);
    glUniform1i(c->colorCountLoc, f.colorCount);
    // The mask's red channel scales the camera filter per pixel. Unit 0 is selected last, which
    // leaves it active for code that binds textures without choosing a unit.
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, maskTexture);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, sceneColor_.id());
    // The shader reads no attributes, but a core profile still refuses to draw without a vertex
    // array bound.
    glBindVertexArray(emptyVao_.id());
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
}

} // namespace aisle
