// The autoplay bot and the map's free box: after the map's camera move the
// counter screen may show the wins towards the next box, or the gift screen
// its video. The bot passes the counter on (to the gift when it announces
// one), always watches the gift's video, and opens the box it gives in the
// loot room, as a player who wants every free box would.
#include "headless/autoplay.h"
#include "headless/autoplay_map_view.h"
#include "headless/autoplay_view.h"
#include "headless/map_paths.h"
#include "service/overlay_presenter.h"

#include <string>

namespace aisle {

namespace {

// A view switch swallows the frame's tap; the first press after one waits this long.
constexpr int kSettleFrames = 4;

// The service's full-screen panel, up while its video plays.
const std::string kServicePanel = std::string(OverlayPresenter::kRootName) + "/Panel";

bool FreeBoxShown() {
    return autoplay::Shown(map_paths::kBoxCounterScreen) || autoplay::Shown(map_paths::kGiftScreen);
}

} // namespace

bool Autoplay::AnswerFreeBox() {
    if (!WaitFor([] { return autoplay::MapPlayShown() || FreeBoxShown(); },
                 "the map's play panel or the free box after the start tap"))
        return false;
    bool watched = false; // the gift's video was asked for
    for (;;) {
        if (!Step(kSettleFrames)) return false;
        if (!FreeBoxShown()) break;
        if (autoplay::Shown(map_paths::kBoxCounterScreen)) {
            Notice("freebox_counter");
            // The counter's fill runs on; its button leads on at any time.
            if (!PressShown(autoplay::Shown(map_paths::kCounterButton), "the free box counter's button"))
                return false;
            if (!WaitFor([] { return autoplay::MapPlayShown() || autoplay::Shown(map_paths::kGiftScreen); },
                         "the gift screen or play after the free box counter"))
                return false;
            continue;
        }
        GameObject* video = autoplay::Shown(map_paths::kGiftVideoButton);
        if (!video) {
            // The video was asked for and none came: the gift goes with the screen.
            if (!PressShown(autoplay::Shown(map_paths::kGiftClose), "the gift screen's close button"))
                return false;
            continue;
        }
        Notice("freebox_gift");
        driver_.Press(*video);
        watched = true;
        // The service's panel rises with the next frames.
        if (!Step(kSettleFrames)) return false;
        // The service's video runs to its end (AnswerPopups lets it), then the
        // box waits on the loot room's stand; a video that never came leaves
        // the gift screen without its button.
        const auto answered = [] {
            if (autoplay::Shown(kServicePanel)) return false; // the video still plays
            return autoplay::Shown(map_paths::kOpenButton) || autoplay::MapPlayShown() ||
                   (autoplay::Shown(map_paths::kGiftScreen) && !autoplay::Shown(map_paths::kGiftVideoButton));
        };
        if (!WaitFor(answered, "the free box on the loot room's stand")) return false;
    }
    if (watched && autoplay::Shown(map_paths::kOpenButton)) {
        ++report_.freeBoxes;
        if (!OpenBoxesOnStand()) return false;
    }
    return WaitFor([] { return autoplay::MapPlayShown(); }, "the map's play panel after the free box");
}

} // namespace aisle
