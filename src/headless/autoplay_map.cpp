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
#include "platform/navigation.h"
#include "platform/scene.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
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
// An avatar that has not got this far from where it stood for this many
// frames is stuck against something, however much it shuffles.
constexpr float kStallDistance = 0.1f;
constexpr int kStallFrames = 40;
// A step aside from such a spot: this far, this much turned from the way on.
constexpr float kAsideDistance = 1.5f;
constexpr float kAsideDegrees = 100.0f;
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
// farthest point of the way there that the finger can reach, the way being
// the walkable path a player sees round hedges and houses (the straight line
// where the map has none). A point straight across a hedge would only press
// the avatar into it.
std::optional<glm::vec2> TapTowards(const glm::vec3& target) {
    const Camera* camera = Camera::main();
    if (!camera) return std::nullopt;
    const glm::vec2 size = autoplay::ScreenCentre() * 2.0f;
    const glm::vec2 low = size * kEdgeShare, high = size * (1.0f - kEdgeShare);
    NavMeshPath path;
    std::vector<glm::vec3> way;
    if (NavMesh::CalculatePath(AvatarPosition(), target, path) && path.corners().size() >= 2)
        way = path.corners();
    else
        way = {AvatarPosition(), target};
    for (size_t leg = way.size() - 1; leg >= 1; --leg) {
        const glm::vec3 from3 = camera->WorldToScreenPoint(way[leg - 1]);
        const glm::vec3 to3 = camera->WorldToScreenPoint(way[leg]);
        const glm::vec2 from(from3.x, from3.y), to(to3.x, to3.y);
        for (float share = 1.0f; share > 0.05f; share -= 0.05f) {
            const glm::vec2 at = from + (to - from) * share;
            if (glm::any(glm::lessThan(at, low)) || glm::any(glm::greaterThan(at, high))) continue;
            if (!autoplay::OnInterface(at)) return at;
        }
    }
    return std::nullopt;
}

// After a tap that got the avatar nowhere (a tree or a lamp stands on its
// way), the step aside a player takes: a short walk turned away from the way
// to `target`, to one side or the other by turns.
std::optional<glm::vec2> TapAside(const glm::vec3& target, int attempt) {
    const Camera* camera = Camera::main();
    if (!camera) return std::nullopt;
    const glm::vec3 here = AvatarPosition();
    glm::vec2 ahead(target.x - here.x, target.z - here.z);
    if (glm::length(ahead) < 1e-3f) return std::nullopt;
    ahead = glm::normalize(ahead);
    const float turn = glm::radians(attempt % 2 ? -kAsideDegrees : kAsideDegrees);
    const glm::vec2 side(ahead.x * std::cos(turn) - ahead.y * std::sin(turn),
                         ahead.x * std::sin(turn) + ahead.y * std::cos(turn));
    const glm::vec3 to = here + glm::vec3(side.x, 0.0f, side.y) * kAsideDistance;
    const glm::vec3 at3 = camera->WorldToScreenPoint(to);
    const glm::vec2 at(at3.x, at3.y);
    const glm::vec2 size = autoplay::ScreenCentre() * 2.0f;
    if (glm::any(glm::lessThan(at, size * kEdgeShare)) ||
        glm::any(glm::greaterThan(at, size * (1.0f - kEdgeShare))) || autoplay::OnInterface(at))
        return std::nullopt;
    return at;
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
    bool stalled = false; // the last tap got the avatar nowhere
    int asides = 0;
    for (int tap = 0; tap < kMaxWalkTaps; ++tap) {
        if (done()) return true;
        if (GroundDistance(AvatarPosition(), target) < kArrived) {
            // There: whatever stands here acts now or not at all.
            for (int frame = 0; frame < kRefusedFrames && !done(); ++frame)
                if (!Step()) return false;
            return true;
        }
        std::optional<glm::vec2> at = stalled ? TapAside(target, ++asides) : std::nullopt;
        if (!at) at = TapTowards(target);
        if (!at) return Fail("no point of the screen leads towards " + std::string(what));
        driver_.Tap(at->x, at->y);
        // Walks on until it stands again (or the destination is reached), or
        // until it only shuffles on the spot, pressed against a hedge's corner.
        glm::vec3 last = AvatarPosition(), anchor = last;
        stalled = false;
        for (int still = 0, sinceAnchor = 0; still < kStillFrames && !done();) {
            if (!Step()) return false;
            const glm::vec3 now = AvatarPosition();
            still = glm::distance(now, last) < 1e-4f ? still + 1 : 0;
            last = now;
            if (GroundDistance(now, anchor) > kStallDistance) {
                anchor = now;
                sinceAnchor = 0;
            } else if (++sinceAnchor >= kStallFrames) {
                stalled = true;
                break;
            }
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
        // From level 3 the camera first glides to the district being opened
        // and back; the free box may take the screen on the way.
        if (!AnswerFreeBox()) return false;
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
        // The shops the district being opened asks for come first, then the
        // shop played least, then the nearest; a shop whose entrance led
        // nowhere is not tried again.
        const ZoneView* next = NextDistrict(zones);
        autoplay::ShownEntrances(entrances);
        const EntranceView* pick = nullptr;
        bool pickWanted = false;
        int pickRuns = 0;
        const glm::vec3 here = AvatarPosition();
        for (const EntranceView& e : entrances) {
            if (std::find(refused_.begin(), refused_.end(), e.title) != refused_.end()) continue;
            const bool wanted =
                next && std::find(next->shops.begin(), next->shops.end(), e.title) != next->shops.end();
            const auto played = entered_.find(e.title);
            const int runs = played == entered_.end() ? 0 : played->second;
            const bool better = !pick || (wanted != pickWanted ? wanted
                                          : runs != pickRuns   ? runs < pickRuns
                                                               : GroundDistance(e.position, here) <
                                                                   GroundDistance(pick->position, here));
            if (better) {
                pick = &e;
                pickWanted = wanted;
                pickRuns = runs;
            }
        }
        if (!pick) return Fail("no entrance on the map leads to a store");
        const std::string title = pick->title;
        if (!WalkTo(
                pick->position, [] { return !autoplay::OnMap(); }, "the entrance of " + title))
            return false;
        if (autoplay::OnMap())
            refused_.push_back(title); // stood in it and no store came
        else
            ++entered_[title];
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
