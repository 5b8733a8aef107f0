#pragma once
// A speech cloud of the chat that sizes itself to its text, as the font
// measures it: the bubble is the text plus a margin, and a short text also
// shrinks its own rectangle so it sits snugly in the bubble.
#include "platform/reflect.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

#include <glm/vec2.hpp>
#include <string>
#include <string_view>

namespace aisle {

class TextCloud : public Component {
  public:
    static constexpr std::string_view kTypeName = "TextCloud";
    template <class F> static void Reflect(F& f) {
        f.data("rootRect", &TextCloud::rootRect)
            .data("cloudText", &TextCloud::cloudText)
            .data("textRect", &TextCloud::textRect)
            .data("cloudRect", &TextCloud::cloudRect)
            .data("offset", &TextCloud::offset)
            .state("rectSize", &TextCloud::rectSize)
            .state("textBaseSize", &TextCloud::textBaseSize);
    }

    // Shows `text` and lays the cloud out around it. `isAnswer` is not used:
    // the template decides the look.
    void SetText(const std::string& text, bool isAnswer);

    glm::vec2 GetRectSize() const { return rectSize; }

    // ---- template data ----
    Ref<RectTransform> rootRect; // optional outer rectangle: takes the cloud's height
    Ref<Text> cloudText;
    Ref<RectTransform> textRect;
    Ref<RectTransform> cloudRect;
    glm::vec2 offset{12.0f, 2.0f}; // margin around the text, canvas units

  private:
    glm::vec2 rectSize{0.0f};
    // The label's rectangle as the template gave it, taken at the first text:
    // a short text shrinks the rectangle, and a later text is laid out in the
    // full one again. Negative until taken.
    glm::vec2 textBaseSize{-1.0f};
};

} // namespace aisle
