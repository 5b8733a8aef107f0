#include "headless/scene_query.h"

#include "platform/reflect.h"
#include "platform/scene.h"
#include "platform/ui/text.h"

#include <algorithm>

namespace aisle {

namespace {
// A registered type is looked up once by name and each component compared by
// its type's address, so a search through a full store stays cheap; a type
// that was never registered by name is compared by name.
bool Carries(const GameObject& go, const TypeInfo* type, std::string_view typeName) {
    return std::any_of(go.components().begin(), go.components().end(),
                       [&](const auto& c) { return type ? &c->type() == type : TypeNameOf(*c) == typeName; });
}
} // namespace

std::vector<GameObject*> FindActive(std::string_view name) {
    const TypeInfo* type = FindType(name);
    std::vector<GameObject*> all, found;
    Scene::AllObjects(all, false);
    for (GameObject* go : all)
        if (!go->isDestroyed() && (go->name == name || Carries(*go, type, name))) found.push_back(go);
    return found;
}

GameObject* FindByPathOrType(std::string_view path) {
    if (GameObject* go = Scene::Find(path)) return go;
    const TypeInfo* type = FindType(path);
    std::vector<GameObject*> all;
    Scene::AllObjects(all, true);
    for (GameObject* go : all)
        if (Carries(*go, type, path)) return go;
    return nullptr;
}

GameObject* FindLabel(std::string_view text) {
    std::vector<GameObject*> all;
    Scene::AllObjects(all, true);
    GameObject* inactive = nullptr;
    for (GameObject* go : all) {
        const Text* label = go->GetComponent<Text>();
        if (!label || label->text != text) continue;
        if (go->activeInHierarchy()) return go;
        if (!inactive) inactive = go;
    }
    return inactive;
}

} // namespace aisle
