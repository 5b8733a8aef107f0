// The autoplay bot on the world map: the start screen's tap, a district
// opened by walking into its gate once its counter is full, and the walk into
// the entrance of the next store, all by tapping the screen as a player does.
#include "core/game_play.h"
#include "headless/autoplay.h"
#include "headless/autoplay_map_view.h"
#include "headless/autoplay_view.h"
#include "map/lock_zone.h"
#include "map/map_progress.h"
#include "platform/camera.h"
#include "platform/scene.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <glm/vector_relational.hpp>
#include <optional>
#include <string>
#include <vector>

namespace aisle {

using autoplay::EntranceView;
using autoplay::ZoneView;

namespace {

// Play begins with the avatar skipping the frame's tap (the menu's view
// switch), so the first tap waits this long.
constexpr int kPlaySettleFrames = 4;
// Close enough to a point walked to, on the ground.
constexpr float kArrived = 0.7f;
// The avatar has stood this long: its walk is over.
constexpr int kStillFrames = 15;
// Standing in an entrance this long without its store loading: it has none.
constexpr int kRefusedFrames = 60;
// A walk gives up after this many taps.
constexpr int kMaxWalkTaps = 40;
// The camera has held still this long: it is back over the avatar.
constexpr int kCameraStillFrames = 10;
// Taps towards a point off the screen stay this share of the screen inside its edges.
constexpr float kEdgeShare = 0.15f;

float GroundDistance(const glm::vec3& a, const glm::vec3& b) {
    return glm::distance(glm::vec2(a.x, a.z), glm::vec2(b.x, b.z));
}

glm::vec3 AvatarPosition() {
    const GameObject* avatar = autoplay::Avatar();
    return avatar ? avatar->transform().position() : glm::vec3(0.0f);
}

// A point of the screen to tap so the avatar walks towards `target`: the
// target itself when the finger can reach it there, else the farthest point
// on the way from the avatar to it that stays on the screen and off the
// interface.
std::optional<glm::vec2> TapTowards(const glm::vec3& target) {
    const Camera* camera = Camera::main();
    if (!camera) return std::nullopt;
    const glm::vec2 size = autoplay::ScreenCentre() * 2.0f;
    const glm::vec2 low = size * kEdgeShare, high = size * (1.0f - kEdgeShare);
    const glm::vec3 from3 = camera->WorldToScreenPoint(AvatarPosition());
    const glm::vec3 to3 = camera->WorldToScreenPoint(target);
    const glm::vec2 from(from3.x, from3.y), to(to3.x, to3.y);
    for (float share = 1.0f; share > 0.05f; share -= 0.05f) {
        const glm::vec2 at = from + (to - from) * share;
        if (glm::any(glm::lessThan(at, low)) || glm::any(glm::greaterThan(at, high))) continue;
        if (!autoplay::OnInterface(at)) return at;
    }
    return std::nullopt;
}

// The district being opened next: the one whose counter the play panel
// shows, the nearest of them when several read the same.
const ZoneView* NextDistrict(const std::vector<ZoneView>& zones) {
    const auto counter = autoplay::NextDistrictCounter();
    const ZoneView* best = nullptr;
    for (const ZoneView& zone : zones) {
        if (counter && (zone.count != counter->first || zone.need != counter->second)) continue;
        if (!best ||
            GroundDistance(zone.gate, AvatarPosition()) < GroundDistance(best->gate, AvatarPosition()))
            best = &zone;
    }
    return best;
}

} // namespace

template <class Done>
bool Autoplay::WalkTo(const glm::vec3& target, const Done& done, std::string_view what) {
    waitingFor_ = std::string(what);
    for (int tap = 0; tap < kMaxWalkTaps; ++tap) {
        if (done()) return true;
        if (GroundDistance(AvatarPosition(), target) < kArrived) {
            // There: whatever stands here acts now or not at all.
            for (int frame = 0; frame < kRefusedFrames && !done(); ++frame)
                if (!Step()) return false;
            return true;
        }
        const auto at = TapTowards(target);
        if (!at) return Fail("no point of the screen leads towards " + std::string(what));
        driver_.Tap(at->x, at->y);
        // Walks on until it stands again (or the destination is reached).
        glm::vec3 last = AvatarPosition();
        for (int still = 0; still < kStillFrames && !done();) {
            if (!Step()) return false;
            const glm::vec3 now = AvatarPosition();
            still = glm::distance(now, last) < 1e-4f ? still + 1 : 0;
            last = now;
        }
    }
    return done() || Fail("the avatar does not get to " + std::string(what));
}

bool Autoplay::PlayMap() {
    if (!WaitFor([] { return autoplay::MapStartShown() || autoplay::MapPlayShown(); },
                 "the world map's start screen"))
        return false;
    if (autoplay::MapStartShown()) {
        // The start panel takes no touch: the tap is the map's own.
        const glm::vec2 centre = autoplay::ScreenCentre();
        driver_.Tap(centre.x, centre.y);
        // From level 3 the camera first glides to the district being opened and back.
        if (!WaitFor([] { return autoplay::MapPlayShown(); }, "the map's play panel after the start tap"))
            return false;
    }
    if (!Step(kPlaySettleFrames)) return false;
    // After a glide to the district being opened the camera drifts back over the avatar.
    const auto cameraAt = [] {
        const Camera* camera = Camera::main();
        return camera ? camera->transform().position() : glm::vec3(0.0f);
    };
    glm::vec3 last = cameraAt();
    for (int still = 0; still < kCameraStillFrames;) {
        if (!Step()) return false;
        still = glm::distance(cameraAt(), last) < 1e-3f ? still + 1 : 0;
        last = cameraAt();
    }

    std::vector<ZoneView> zones;
    std::vector<EntranceView> entrances;
    while (autoplay::OnMap()) {
        autoplay::ShownZones(zones);
        const auto ready =
            std::find_if(zones.begin(), zones.end(), [](const ZoneView& z) { return z.ready(); });
        if (ready != zones.end()) {
            // Its counter is full: walking into the gate opens it, and its
            // barrier, counter and all go.
            const Ref<GameObject> gate(ready->go);
            const std::string name = ready->name;
            if (!WalkTo(
                    ready->gate, [&] { return !gate || !gate->activeInHierarchy(); }, "the gate of " + name))
                return false;
            if (gate && gate->activeInHierarchy()) return Fail("the gate of " + name + " does not open");
            ++report_.zonesOpened;
            // The next look at the zones comes a frame later, so a counter
            // that still reads full cannot spin this loop without time passing.
            if (!Step()) return false;
            continue;
        }
        // The shops the district being opened asks for come first; a shop
        // whose entrance led nowhere is not tried again.
        const ZoneView* next = NextDistrict(zones);
        autoplay::ShownEntrances(entrances);
        const EntranceView* pick = nullptr;
        bool pickWanted = false;
        const glm::vec3 here = AvatarPosition();
        for (const EntranceView& e : entrances) {
            if (std::find(refused_.begin(), refused_.end(), e.title) != refused_.end()) continue;
            const bool wanted =
                next && std::find(next->shops.begin(), next->shops.end(), e.title) != next->shops.end();
            const bool nearer =
                !pick || GroundDistance(e.position, here) < GroundDistance(pick->position, here);
            if ((wanted && !pickWanted) || (wanted == pickWanted && nearer)) {
                pick = &e;
                pickWanted = wanted;
            }
        }
        if (!pick) return Fail("no entrance on the map leads to a store");
        const std::string title = pick->title;
        if (!WalkTo(
                pick->position, [] { return !autoplay::OnMap(); }, "the entrance of " + title))
            return false;
        if (autoplay::OnMap()) refused_.push_back(title); // stood in it and no store came
    }
    return true;
}

bool Autoplay::ReadMapState() {
    // The won run is credited when the map loads after it; a build without
    // the map stays in the store.
    if (!Scene::Exists(GamePlay::kWorldMap)) return true;
    if (!WaitFor([] { return autoplay::OnMap() && autoplay::MapStartShown(); },
                 "the world map after the run"))
        return false;
    // Only the report reads the progress the game keeps.
    const MapProgress* map = GamePlay::mapProgress.get();
    if (!map) return true;
    for (const Ref<LockZone>& zone : map->lockZone)
        if (zone && zone->isUnlocked) ++report_.zonesOpen;
    if (const LockZone* active = map->FindActiveZone()) {
        report_.zone = active->gameObject().name;
        std::vector<ZoneView> zones;
        autoplay::ShownZones(zones);
        for (const ZoneView& z : zones)
            if (z.go == &active->gameObject()) report_.zone = z.name;
        report_.zoneCount = active->currentValue;
        report_.zoneNeed = active->needValue;
    } else {
        report_.zone = "every district open";
    }
    return true;
}

} // namespace aisle
