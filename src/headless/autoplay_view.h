#pragma once
// What the autoplay bot sees of a store: the tablet's list rows, the panels
// and buttons shown, where the shopper and the products stand and where a
// point of the world lands on the screen. Only looks; never changes the scene.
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

// The text of the label on `path` (or its first labelled child), empty when none.
std::string LabelOf(std::string_view path);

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

// How many products lie inside the object at `path` (the cart, say).
int ProductsIn(std::string_view path);

// The shopper's object, or null outside a store.
GameObject* Shopper();

} // namespace aisle::autoplay
