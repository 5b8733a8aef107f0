#pragma once
// Three small effects that give a scene life: a filter over the camera's
// picture, a bobbing attention marker, and a texture that scrolls (the
// checkout belt, screens).
#include "platform/image_filter.h"
#include "platform/ref.h"
#include "platform/reflect.h"
#include "platform/renderer.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <string>
#include <string_view>

namespace aisle {

class Camera;

// On a camera's object: the picture passes through `shader` with these
// numbers, the mask `renderTexture` choosing where (empty: everywhere).
class CameraFilter : public Component {
  public:
    static constexpr std::string_view kTypeName = "CameraFilter";
    template <class F> static void Reflect(F& f) {
        f.data("shader", &CameraFilter::shader)
            .data("renderTexture", &CameraFilter::renderTexture)
            .data("weight", &CameraFilter::weight)
            .data("threshold", &CameraFilter::threshold)
            .data("thickness", &CameraFilter::thickness)
            .data("colorCount", &CameraFilter::colorCount)
            .data("isEnable", &CameraFilter::isEnable);
    }

    std::string shader;
    std::string renderTexture;
    float weight = 1.0f;
    float threshold = 0.5f;
    int thickness = 1;
    int colorCount = 3;
    bool isEnable = true;

    // Builds the material from the shader, or turns the filter off without one.
    void Awake() override;
    // Hands the numbers to the material and the material to the camera, for
    // the picture about to be finished; off, the picture goes unchanged.
    void Update() override;
    void OnDisable() override;

    const ImageFilter& material() const { return filter_; }

  private:
    Camera* camera() const;
    ImageFilter filter_;
};

// Bobs its object about where it stood when the scene started, along
// `moveDirection`: 0.02 units either way, 10 radians a second.
class Attention : public Component {
  public:
    static constexpr std::string_view kTypeName = "Attention";
    template <class F> static void Reflect(F& f) {
        f.data("moveDirection", &Attention::moveDirection).state("startPosition", &Attention::startPosition);
    }

    static constexpr float kAmplitude = 0.02f;
    static constexpr float kRate = 10.0f;

    glm::vec3 moveDirection{0.0f, 1.0f, 0.0f};

    void Start() override;
    void FixedUpdate() override;

  private:
    glm::vec3 startPosition{0.0f};
};

// Moves the main texture of its object's renderer by `speed` texture units a
// second. The offset grows without wrapping; the texture repeats.
class TextureScroller : public Component {
  public:
    static constexpr std::string_view kTypeName = "TextureScroller";
    template <class F> static void Reflect(F& f) { f.data("speed", &TextureScroller::speed); }

    glm::vec2 speed{0.0f};

    void Start() override;
    void FixedUpdate() override;

  private:
    Ref<Renderer> textureRenderer;
};

} // namespace aisle
