/*
 * Collects frame, logic and draw times in ring buffers and turns their averages into a short text
 * shown by two UI items. AddFrame stores the times and calls Refresh once enough frame time has
 * built up; DrawItems only lays out the text made last, so it costs no averaging.
 */
#include "window/frame_time_readout.h"

#include <algorithm>
#include <cstdio>

namespace aisle {

void FrameTimeReadout::AddFrame(double frameSeconds, double logicSeconds, double drawSeconds) {
    frame_[static_cast<size_t>(next_)] = frameSeconds;
    logic_[static_cast<size_t>(next_)] = logicSeconds;
    draw_[static_cast<size_t>(next_)] = drawSeconds;
    // The ring fills from slot 0, so Refresh can sum the first count_ slots before and after it
    // wraps; order does not matter to an average.
    next_ = (next_ + 1) % kFrames;
    count_ = std::min(count_ + 1, kFrames);
    sinceRefresh_ += frameSeconds;
    if (sinceRefresh_ >= kRefreshSeconds) Refresh();
}

void FrameTimeReadout::Refresh() {
    sinceRefresh_ = 0.0;
    double frame = 0.0, logic = 0.0, draw = 0.0;
    for (int i = 0; i < count_; ++i) {
        frame += frame_[static_cast<size_t>(i)];
        logic += logic_[static_cast<size_t>(i)];
        draw += draw_[static_cast<size_t>(i)];
    }
    // Never zero, because AddFrame raises count_ before it calls here.
    const double n = static_cast<double>(count_);
    // Frames over total time, not the mean of the rates: frames of 10 and 30 ms give 50 fps, not
    // 67.
    const double fps = frame > 0.0 ? n / frame : 0.0;
    // Into a fixed buffer: the readout must not allocate on the frames it measures.
    const int written =
        std::snprintf(text_.data(), text_.size(), "%.1f ms  %.0f fps\nlogic %.2f ms  draw %.2f ms",
                      frame / n * 1000.0, fps, logic / n * 1000.0, draw / n * 1000.0);
    // snprintf returns the length it wanted, or a negative number on error, so it is clamped to
    // what the buffer can hold.
    length_ = static_cast<size_t>(std::clamp(written, 0, static_cast<int>(text_.size()) - 1));
}

// The scale is the smaller of width / 1080 and height / 1920, compared through products: 540 x
// 1920 gives 0.5.
std::span<const UiDrawItem> FrameTimeReadout::DrawItems(int screenWidth, int screenHeight) {
    if (!visible_ || length_ == 0) return {};
    // Laid out against the 1080 x 1920 reference, like the game's panels.
    const float scale =
        static_cast<float>(std::min(screenWidth * 1920, screenHeight * 1080)) / (1080.0f * 1920.0f);
    // Under the wallet, which the top left corner holds.
    const float width = 640.0f * scale, height = 110.0f * scale, margin = 30.0f * scale;
    const float top = static_cast<float>(screenHeight) - 170.0f * scale;
    // y counts up from the bottom: at 1080 x 1920 the plate runs from 1640 to 1750.
    const Rect plate{margin, top - height, width, height};

    UiDrawItem& back = items_[0];
    back.kind = UiDrawKind::Image;
    back.rect = plate;
    back.color = Color{0.0f, 0.0f, 0.0f, 0.6f};
    back.scale = scale;

    UiDrawItem& label = items_[1];
    label.kind = UiDrawKind::Text;
    label.rect = {plate.x + 16.0f * scale, plate.y + 8.0f * scale, width - 32.0f * scale,
                  height - 16.0f * scale};
    label.color = Color{0.55f, 1.0f, 0.55f, 1.0f};
    label.scale = scale;
    label.text = text();
    label.fontSize = 36.0f * scale;
    label.alignment = TextAnchor::MiddleLeft;
    label.wrap = false;
    label.truncate = false;
    return items_;
}

} // namespace aisle
