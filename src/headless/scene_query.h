#pragma once
// How the driver names objects: by path, by object name or by component type.
#include "platform/object.h"

#include <string>
#include <string_view>
#include <vector>

namespace aisle {

// Every active object named `name` or carrying a component of type `name`,
// in scene order (parents before children, siblings in order).
std::vector<GameObject*> FindActive(std::string_view name);

// The object at `path`, else the first object (active or not, in scene order)
// carrying a component of type `path`; null when neither exists.
GameObject* FindByPathOrType(std::string_view path);

// The object of the first label showing exactly `text`, active labels before
// inactive ones; null when no label shows it.
GameObject* FindLabel(std::string_view text);

} // namespace aisle
