// The autoplay bot's fashion battle after a run, as a player fights it: when
// the play panel's battle button reads "Ready!", it is pressed; once both
// figures have walked in, "Battle!" is pressed; the verdict's card says
// whether the battle was won or lost, and its "Map" button leaves the stage.
// A battle still counting down is unlocked by the panel's video when one
// plays; the bot never waits for the countdown itself.
#include "headless/autoplay.h"
#include "headless/autoplay_map_view.h"
#include "headless/autoplay_view.h"
#include "headless/map_paths.h"
#include "platform/object.h"
#include "platform/scene.h"

namespace aisle {

namespace {

constexpr std::string_view kReadyText = "Ready!";
// A view switch swallows the frame's tap; the first press after one waits this long.
constexpr int kSettleFrames = 4;

} // namespace

bool Autoplay::VisitBattle() {
    if (!settings_.fightBattles || !autoplay::OnMap() || !Scene::Find(map_paths::kBattleMenu)) return true;
    if (autoplay::MapStartShown()) {
        const glm::vec2 centre = autoplay::ScreenCentre();
        driver_.Tap(centre.x, centre.y);
        // The free box may take the screen before play, as after any run.
        if (!AnswerFreeBox()) return false;
    }
    if (!WaitFor([] { return autoplay::MapPlayShown(); }, "the map's play panel before a battle"))
        return false;
    if (!Step(kSettleFrames)) return false;
    const auto ready = [] {
        const GameObject* timer = autoplay::Shown(map_paths::kBattlePanelTimer);
        return timer && autoplay::LabelOf(*timer) == kReadyText;
    };
    if (!autoplay::Shown(map_paths::kBattlePanelButton)) return true; // battles open at level 3
    if (!ready()) {
        GameObject* video = autoplay::Shown(map_paths::kBattlePanelVideo);
        if (!video) return true;
        driver_.Press(*video);
        // The video plays over the screen; a request while none is ready is
        // dropped, nothing shows, and the battle waits for a later run.
        if (!Step(kSettleFrames)) return false;
        if (!WaitFor([] { return autoplay::Overlay() == nullptr; }, "the battle panel's video")) return false;
        if (!Step(kSettleFrames)) return false;
        if (!ready()) return true;
    }
    GameObject* panelButton = autoplay::Shown(map_paths::kBattlePanelButton);
    if (!panelButton) return Fail("the battle panel's button went away once ready");

    driver_.Press(*panelButton);
    if (!WaitFor([] { return autoplay::Shown(map_paths::kBattleFightButton) != nullptr; },
                 "the battle button after the walk-in"))
        return false;
    if (!Step(kSettleFrames)) return false;
    driver_.Press(*autoplay::Shown(map_paths::kBattleFightButton));
    if (!WaitFor(
            [] {
                return autoplay::Shown(map_paths::kBattleWinMap) ||
                       autoplay::Shown(map_paths::kBattleLoseMap);
            },
            "the battle's verdict"))
        return false;
    const bool won = autoplay::Shown(map_paths::kBattleWinMap) != nullptr;
    ++(won ? report_.battlesWon : report_.battlesLost);
    if (!Step(kSettleFrames)) return false;
    driver_.Press(*autoplay::Shown(won ? map_paths::kBattleWinMap : map_paths::kBattleLoseMap));
    return WaitFor([] { return autoplay::MapPlayShown(); }, "the map's play panel after a battle");
}

} // namespace aisle
