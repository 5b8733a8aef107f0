#pragma once
// What the autoplay bot sees of the world map: the shop entrances with the
// store names and levels their labels show, the locked districts with their
// counters and the tasks their labels list, the avatar, and whether the start
// screen or the play panel is up. Only looks; never changes the scene.
// Things are found as on the store: by what they are (the component type
// that makes them so) and by what their labels say.
#include "platform/object.h"

#include <glm/vec3.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace aisle::autoplay {

// A shop entrance as its label reads: the store's name ("SUPERMARKET") and
// its level ("Level 2" reads 2).
struct EntranceView {
    GameObject* go = nullptr;
    std::string title;
    int level = 0;
    glm::vec3 position{0.0f};
};

// A locked district as its label reads: "Market Street", "1/3", and the
// task lines "SUPERMARKET x3". `ready` when every win it asks for is in;
// `gate` is where the avatar walks in to open it, before its barrier.
struct ZoneView {
    GameObject* go = nullptr;
    std::string name;
    int count = 0;
    int need = 0;
    std::vector<std::string> shops; // the titles of the shops its tasks name
    glm::vec3 gate{0.0f};
    bool ready() const { return need > 0 && count >= need; }
};

// "2/3" as 2 and 3; nothing for any other text.
std::optional<std::pair<int, int>> ParseCounter(std::string_view text);
// "SUPERMARKET x3" as "SUPERMARKET"; nothing for a text that is no task line.
std::optional<std::string> ParseTaskLine(std::string_view text);

// Whether the scene is a world map: it has an avatar.
bool OnMap();
GameObject* Avatar();
// The map's start screen is up ("Tap to play"), or its play panel is.
bool MapStartShown();
bool MapPlayShown();
// The counter of the district being opened next, as the play panel shows it.
std::optional<std::pair<int, int>> NextDistrictCounter();

void ShownEntrances(std::vector<EntranceView>& out);
void ShownZones(std::vector<ZoneView>& out);

} // namespace aisle::autoplay
