#pragma once
// Builds objects from scene and template files.
//
//   { "objects": [ { "id": "cart", "name": "Cart", "active": true, "layer": 0, "tag": "",
//                    "position": [0, 0, 0], "rotation": [0, 90, 0], "scale": [1, 1, 1],
//                    "components": [ { "type": "ItemVault", "enabled": true, "field": value } ],
//                    "children": [ ... ] },
//                  { "id": "rack1", "template": "Rack", "position": [2, 0, 4],
//                    "components": [ { "type": "Rack", "field": value } ] } ] }
//
// A template file holds one object in the same form. An object with
// "template" clones that template; its "components" entries then set fields on
// the clone's component of that type (or add one) and its "children" are added.
// References are ids, "id/Child/Path" for an object inside another, with
// ":Type" to pick a component by type name.
#include "platform/reflect.h"

#include <filesystem>
#include <string>
#include <vector>

namespace aisle {

bool ReadJsonFile(const std::filesystem::path& path, Json& out);
// Creates the scene's root objects (not yet awake) and appends them to `roots`.
void BuildScene(const Json& doc, const std::string& fileName, std::vector<GameObject*>& roots);
GameObject* BuildPrototype(const Json& doc, const std::string& fileName);

} // namespace aisle
