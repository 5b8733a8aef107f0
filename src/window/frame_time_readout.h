#pragma once
// The on-screen frame-time readout: the average time from one shown frame to
// the next, the frame rate it makes, and how much of a frame the game's logic
// and the drawing took, over the last kFrames frames. Its text changes twice a
// second so it stays readable; F toggles it, --show-fps starts with it on.
#include "platform/ui/draw_item.h"

#include <array>
#include <span>

namespace aisle {

class FrameTimeReadout {
  public:
    static constexpr int kFrames = 30;
    static constexpr double kRefreshSeconds = 0.5;

    bool visible() const { return visible_; }
    void SetVisible(bool visible) { visible_ = visible; }
    void Toggle() { visible_ = !visible_; }

    // One shown frame: seconds since the previous one, of which the logic
    // and the drawing took these. Kept whether or not the readout shows, so
    // it has numbers the moment it is turned on.
    void AddFrame(double frameSeconds, double logicSeconds, double drawSeconds);

    // e.g. "16.7 ms  60 fps\nlogic 0.05 ms  draw 3.10 ms"; empty before the first frame.
    std::string_view text() const { return {text_.data(), length_}; }
    // The plate and the text, near the top left under the wallet, sized for
    // the screen; empty while hidden. Views the
    // readout's own text: valid until the next AddFrame.
    std::span<const UiDrawItem> DrawItems(int screenWidth, int screenHeight);

  private:
    void Refresh();

    std::array<double, kFrames> frame_{}, logic_{}, draw_{};
    int count_ = 0; // frames kept, up to kFrames
    int next_ = 0;
    double sinceRefresh_ = kRefreshSeconds; // the first frame fills the text at once
    std::array<char, 96> text_{};
    size_t length_ = 0;
    std::array<UiDrawItem, 2> items_{};
    bool visible_ = false;
};

} // namespace aisle
