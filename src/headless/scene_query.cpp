#include "headless/scene_query.h"

#include "platform/reflect.h"
#include "platform/scene.h"
#include "platform/ui/text.h"

#include <algorithm>

namespace aisle {

namespace {
bool Carries(const GameObject& go, std::string_view typeName) {
    return std::any_of(go.components().begin(), go.components().end(),
                       [&](const auto& c) { return TypeNameOf(*c) == typeName; });
}
} // namespace

std::vector<GameObject*> FindActive(std::string_view name) {
    std::vector<GameObject*> all, found;
    Scene::AllObjects(all, false);
    for (GameObject* go : all)
        if (!go->isDestroyed() && (go->name == name || Carries(*go, name))) found.push_back(go);
    return found;
}

GameObject* FindByPathOrType(std::string_view path) {
    if (GameObject* go = Scene::Find(path)) return go;
    std::vector<GameObject*> all;
    Scene::AllObjects(all, true);
    for (GameObject* go : all)
        if (Carries(*go, path)) return go;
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
