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
//
// A file is read once into a ScenePrototype (engine/scene_prototype.h); every
// load of the scene or use of the template copies from that.
//
// Scene data is outside input, so its shape is bounded: objects nest at most
// kMaxNestingDepth levels, counted on through the templates they are built
// from. A deeper object is not built (a log line names it), and a template
// that holds one is not built at all, so a template is either whole or
// absent. A template that contains itself, directly or through others, is
// refused with a log line naming the cycle ("Template cycle: A -> B -> A"),
// and so is every template on it; the rest of the scene loads. A value of the
// wrong JSON type is logged with its object's path and skipped.
#include "engine/scene_prototype.h"
#include "platform/reflect.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace aisle {

inline constexpr int kMaxNestingDepth = 64;

bool ReadJsonFile(const std::filesystem::path& path, Json& out);
// The scene's objects as prototypes, or null (logged) when the file holds no
// list of objects at all.
std::unique_ptr<ScenePrototype> CompileScene(const Json& doc, const std::string& fileName);
// The template's object as a prototype, or null when it could not be built whole.
std::unique_ptr<ScenePrototype> CompileTemplate(const Json& doc, const std::string& fileName);
// Creates the scene's root objects (not yet awake) and appends them to `roots`.
void BuildScene(const Json& doc, const std::string& fileName, std::vector<GameObject*>& roots);

} // namespace aisle
