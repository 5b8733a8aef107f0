#pragma once
// The root of a screen-space interface. Its children are laid out in canvas
// units on a reference screen of 1080 x 1920 and scaled to the real screen.
#include "platform/component.h"

#include <glm/vec2.hpp>
#include <string_view>

namespace aisle {

class Canvas : public Component {
  public:
    static constexpr std::string_view kTypeName = "Canvas";
    template <class F> static void Reflect(F& f) {
        f.data("referenceResolution", &Canvas::referenceResolution)
            .data("matchWidthOrHeight", &Canvas::matchWidthOrHeight)
            .data("sortingOrder", &Canvas::sortingOrder);
    }

    glm::vec2 referenceResolution{1080.0f, 1920.0f};
    // Which screen side the scale follows: 0 the width, 1 the height, and in
    // between a blend of the two on a logarithmic scale, as the usual canvas
    // scaler does. The default 0.5 keeps a phone of another aspect between
    // the two; any value scales a screen of half the reference size by 0.5.
    float matchWidthOrHeight = 0.5f;
    // Canvases draw in increasing order; the highest one is on top and is hit first.
    int sortingOrder = 0;

    // Screen pixels per canvas unit for the screen size of this moment.
    float scaleFactor() const;
    // The screen in canvas units: the screen size over the scale factor.
    glm::vec2 size() const;

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace aisle
