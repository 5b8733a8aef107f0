#pragma once
// What the autoplay bot sees of a store: the tablet's list rows, the panels
// and buttons shown, where the shopper and the products stand and where a
// point of the world lands on the screen. Only looks; never changes the scene.
// Things are found as a player finds them: a button by the label it shows, a
// part of the store by what it is (the component type that makes it so), not
// by where the scene file happens to put it.
#include "platform/object.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace aisle::autoplay {

// One row of the shopping list as the tablet shows it: "Milk \n1/3" for an
// open task, "Milk\n2.97$" for a done one, "Other  1.29$" for products taken
// off the list.
struct ListRow {
    std::string name;
    int taken = 0;
    int total = 0;
    bool done = false;
    bool other = false;
    int missing() const { return done || other ? 0 : total - taken; }
};

// Reads a row's text; nothing for a text that is no list row.
std::optional<ListRow> ParseListRow(std::string_view text);

// The shown rows of the list, top to bottom.
std::vector<ListRow> ReadList();

// The object at `path` when it is shown, else null.
GameObject* Shown(std::string_view path);

// The first shown object, in scene order, carrying a component of the
// registered type `type`; null when none. Looks through the scene each time,
// so it finds what the game makes as it runs (contact rows, list rows).
GameObject* ShownOfType(std::string_view type);
// Every shown object carrying a component of the registered type `type`, in scene order.
void AllShownOfType(std::string_view type, std::vector<GameObject*>& out);

// A part of the scene there is one of (the shopper, its cart, the receipt,
// the bonus wheel), by its component type, when shown; null otherwise. The
// scene is looked through once and the part kept while it lives.
GameObject* ShownPart(std::string_view type);

// The shown label reading exactly `text` (a button's caption, a panel's
// title), under `within` when given; null when none. Labels are looked up
// once and kept while they live and read so; a label the game rewrites is
// looked for again.
GameObject* ShownLabel(std::string_view text, const GameObject* within = nullptr);
// The text of the first shown label under `within` that starts with `prefix`; empty when none.
std::string ShownTextStartingWith(const GameObject& within, std::string_view prefix);

// The text of the label on `go` (or its first labelled child), empty when none.
std::string LabelOf(const GameObject& go);

// The service's overlay while it covers the screen (a press at the centre
// meets it rather than the game), else null.
GameObject* Overlay();

// The screen point of a world point through the main camera when it lies in
// front of the camera and on the screen; `distance` gets its distance from
// the camera.
std::optional<glm::vec2> OnScreen(const glm::vec3& world, float* distance = nullptr);

// Whether a finger at this point would meet the interface rather than the world.
bool OnInterface(glm::vec2 screen);

// The centre of the screen, in pixels.
glm::vec2 ScreenCentre();

// Every shown product object named `name` that stands on a shelf, not in
// the shopper's cart (the cart rides along under the shopper).
void ProductsNamed(std::string_view name, std::vector<GameObject*>& out);

// Every shown product on a shelf that looks like an easter egg (its painted
// egg shape is what gives it away), not in the shopper's cart.
void EggsInSight(std::vector<GameObject*>& out);

// How many shown products lie inside `holder` (the cart, say); 0 without one.
int ProductsIn(const GameObject* holder);

// The shopper's object, or null outside a store.
GameObject* Shopper();
// The shopper's cart, or null outside a store.
GameObject* Cart();

} // namespace aisle::autoplay
