#pragma once
// The game's filter on the main camera's picture (platform/image_filter.h),
// turned into the frame's filter settings just before the frame is drawn.
#include "window/render_settings.h"

namespace aisle {

class GameCameraFilter {
  public:
    // Copies the main camera's filter into `settings`. Without a game filter
    // the settings stay as they are (a test may set them itself), except that
    // a game filter taken away turns the frame's filter off again.
    void Apply(CameraFilterSettings& settings);

  private:
    bool applied_ = false;
};

} // namespace aisle
