#include "store/shopper/text_cloud.h"

#include "platform/font.h"
#include "platform/log.h"

namespace aisle {

namespace {
// A text narrower than this share of its rectangle shrinks the rectangle to
// itself, with this much room to spare.
constexpr float kShrinkBelow = 0.95f;
constexpr float kShrinkRoom = 1.05f;
} // namespace

void TextCloud::SetText(const std::string& text, bool /*isAnswer*/) {
    if (!cloudText) {
        Debug::LogWarning("Text cloud without a label!");
        return;
    }
    cloudText->text = text;

    // The label wraps at its rectangle; measure the block as the renderer lays it out.
    RectTransform* labelRect =
        textRect ? textRect.get() : cloudText->gameObject().GetComponent<RectTransform>();
    if (labelRect) {
        if (textBaseSize.x < 0.0f) {
            textBaseSize = labelRect->rect().size();
        } else {
            labelRect->SetSizeWithCurrentAnchors(Axis::Horizontal, textBaseSize.x);
            labelRect->SetSizeWithCurrentAnchors(Axis::Vertical, textBaseSize.y);
        }
    }
    const float wrapWidth = labelRect ? textBaseSize.x : 0.0f;
    TextSettings settings;
    settings.fontSize = static_cast<float>(cloudText->cachedFontSize());
    settings.lineSpacing = cloudText->lineSpacing;
    settings.wrapWidth = cloudText->horizontalOverflow == HorizontalWrapMode::Wrap ? wrapWidth : 0.0f;
    const TextExtent extent = Font::Default().Measure(text, settings);

    rectSize = {extent.width + offset.x, extent.height + offset.y};
    if (cloudRect) {
        cloudRect->SetSizeWithCurrentAnchors(Axis::Horizontal, rectSize.x);
        cloudRect->SetSizeWithCurrentAnchors(Axis::Vertical, rectSize.y);
    }
    if (rootRect) rootRect->SetSizeWithCurrentAnchors(Axis::Vertical, rectSize.y);
    if (textRect && extent.width < kShrinkBelow * wrapWidth) {
        textRect->SetSizeWithCurrentAnchors(Axis::Horizontal, extent.width * kShrinkRoom);
        textRect->SetSizeWithCurrentAnchors(Axis::Vertical, extent.height * kShrinkRoom);
    }
}

} // namespace aisle
