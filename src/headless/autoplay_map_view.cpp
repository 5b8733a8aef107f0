/*
 * Turns the world map's shown objects into plain values by reading the labels below them. Single
 * things (the avatar, the start hint, the play panel) are asked for through ShownPart and
 * ShownLabel, which remember their finds, while entrances and zones are gathered by a fresh walk
 * of the scene on each call. For those, LabelsUnder collects the texts in scene order and the
 * parsers sort them by shape. The views hold raw object pointers, so they serve only while those
 * objects live.
 */
#include "headless/autoplay_map_view.h"

#include "headless/autoplay_view.h"
#include "platform/reflect.h"
#include "platform/strings.h"
#include "platform/ui/text.h"

#include <charconv>

namespace aisle::autoplay {

namespace {

// The component types that make a thing what the bot looks for.
constexpr std::string_view kAvatarType = "PlayerAvatar";
constexpr std::string_view kEntranceType = "EnterShopZone";
constexpr std::string_view kZoneType = "LockZone";
constexpr std::string_view kNextDistrictType = "ZoneProgressCheck";
// What the map's labels say.
constexpr std::string_view kStartHint = "Tap to play";
constexpr std::string_view kLevelPrefix = "Level ";
constexpr std::string_view kTaskCountPrefix = " x";
// The place to walk into lies this far before a district's barrier.
constexpr float kGateDepth = 1.5f;

// The whole text must be the number: "3" passes, while "3 ", "3a", an empty text and a value too
// large for int fail.
bool ParseInt(std::string_view s, int& out) {
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return !s.empty() && ec == std::errc() && ptr == s.data() + s.size();
}

// Every label under `root` that shows text, in scene order.
void LabelsUnder(const GameObject& root, std::vector<std::string_view>& out) {
    // A hidden object hides its whole branch. Only the object's own switch is tested, so the
    // caller passes a root whose parents are shown.
    if (!root.activeSelf()) return;
    if (const Text* label = root.GetComponent<Text>(); label && !label->text.empty())
        out.push_back(label->text);
    for (const Transform* child : root.transform().children())
        LabelsUnder(child->gameObject(), out);
}

} // namespace

std::optional<std::pair<int, int>> ParseCounter(std::string_view text) {
    text = Trim(text);
    const size_t slash = text.find('/');
    std::pair<int, int> counter;
    // Only the ends were trimmed, so "1 / 3" is refused, as is "1/2/3", whose second half "2/3" is
    // no number.
    if (slash == std::string_view::npos || !ParseInt(text.substr(0, slash), counter.first) ||
        !ParseInt(text.substr(slash + 1), counter.second))
        return std::nullopt;
    return counter;
}

std::optional<std::string> ParseTaskLine(std::string_view text) {
    // The last " x" counts, so a title may hold one itself: "BIG xtra x3" gives "BIG xtra". The
    // number is only checked, then dropped.
    const size_t at = text.rfind(kTaskCountPrefix);
    int count = 0;
    if (at == std::string_view::npos || at == 0 ||
        !ParseInt(text.substr(at + kTaskCountPrefix.size()), count))
        return std::nullopt;
    return std::string(Trim(text.substr(0, at)));
}

GameObject* Avatar() {
    return ShownPart(kAvatarType);
}

bool OnMap() {
    return Avatar() != nullptr;
}

bool MapStartShown() {
    return ShownLabel(kStartHint) != nullptr;
}

bool MapPlayShown() {
    return ShownPart(kNextDistrictType) != nullptr;
}

std::optional<std::pair<int, int>> NextDistrictCounter() {
    const GameObject* panel = ShownPart(kNextDistrictType);
    if (!panel) return std::nullopt;
    std::vector<std::string_view> labels;
    LabelsUnder(*panel, labels);
    // With no counter among the labels the result is empty, and NextDistrict then picks by
    // distance alone.
    for (std::string_view text : labels)
        if (auto counter = ParseCounter(text)) return counter;
    return std::nullopt;
}

void ShownEntrances(std::vector<EntranceView>& out) {
    out.clear();
    std::vector<GameObject*> shown;
    AllShownOfType(kEntranceType, shown);
    std::vector<std::string_view> labels;
    for (GameObject* go : shown) {
        EntranceView entrance;
        entrance.go = go;
        entrance.position = go->transform().position();
        labels.clear();
        LabelsUnder(*go, labels);
        for (std::string_view text : labels) {
            // Tested before the title, so a level label never becomes one, even when its number
            // does not parse and the level stays 0.
            if (text.starts_with(kLevelPrefix))
                ParseInt(text.substr(kLevelPrefix.size()), entrance.level);
            else if (entrance.title.empty())
                entrance.title = std::string(text);
        }
        out.push_back(std::move(entrance));
    }
}

void ShownZones(std::vector<ZoneView>& out) {
    out.clear();
    std::vector<GameObject*> shown;
    AllShownOfType(kZoneType, shown);
    std::vector<std::string_view> labels;
    for (GameObject* go : shown) {
        ZoneView zone;
        zone.go = go;
        const Transform& t = go->transform();
        // Stepped back against the zone's forward: a zone at z 10 facing +z has its gate at z 8.5.
        zone.gate = t.position() - t.forward() * kGateDepth;
        labels.clear();
        LabelsUnder(*go, labels);
        for (std::string_view text : labels) {
            // The order matters: the name takes the first text that is neither counter nor task
            // line. Without a counter, need stays 0 and ready() is false.
            if (auto counter = ParseCounter(text)) {
                zone.count = counter->first;
                zone.need = counter->second;
            } else if (auto shop = ParseTaskLine(text)) {
                zone.shops.push_back(std::move(*shop));
            } else if (zone.name.empty()) {
                zone.name = std::string(text);
            }
        }
        out.push_back(std::move(zone));
    }
}

} // namespace aisle::autoplay
