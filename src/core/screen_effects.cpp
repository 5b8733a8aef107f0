/*
 * Drives three per-object effects from component callbacks: Awake or Start captures what an effect
 * needs, then the update methods push a camera filter, a position or a texture offset.
 */
#include "core/screen_effects.h"

#include "platform/camera.h"
#include "platform/log.h"
#include "platform/object.h"
#include "platform/time.h"

#include <cmath>

namespace aisle {

Camera* CameraFilter::camera() const {
    return gameObject().GetComponent<Camera>();
}

void CameraFilter::Awake() {
    if (shader.empty() || !ImageFilters::ShaderExists(shader)) {
        isEnable = false;
        Debug::Log("Shader not exists!");
        return;
    }
    filter_.shader = shader;
    filter_.material.texture = renderTexture; // the shader's "_MaskTex"
}

void CameraFilter::Update() {
    Camera* cam = camera();
    if (!cam) return;
    if (!isEnable) {
        // Cleared on every update while off, so switching isEnable off at run time also takes
        // effect.
        ImageFilters::Set(*cam, nullptr);
        return;
    }
    Material& m = filter_.material;
    m.SetFloat("_Weight", weight);
    m.SetFloat("_Threshold", threshold);
    m.SetFloat("_Thickness", static_cast<float>(thickness));
    m.SetFloat("_ColorCount", static_cast<float>(colorCount));
    ImageFilters::Set(*cam, &filter_);
}

void CameraFilter::OnDisable() {
    if (Camera* cam = camera()) ImageFilters::Set(*cam, nullptr);
}

void Attention::Start() {
    startPosition = transform().localPosition();
}

void Attention::FixedUpdate() {
    const float s = std::sin(kRate * Time::time());
    // Offsets from the stored start, not the current position, so steps never add up to drift; at
    // time 0.157 the sine is about 1, giving 0.02 units along the default direction.
    transform().SetLocalPosition(startPosition + moveDirection * s * kAmplitude);
}

void TextureScroller::Start() {
    textureRenderer = gameObject().GetComponent<Renderer>();
}

void TextureScroller::FixedUpdate() {
    Renderer* r = textureRenderer.get();
    if (!r) return;
    // A speed of 0.5 with a 0.02 step adds 0.01.
    r->material().textureOffset += speed * Time::fixedDeltaTime;
}

} // namespace aisle
