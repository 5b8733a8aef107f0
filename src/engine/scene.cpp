/*
 * Passes scene calls on to the single Runtime, which owns the objects, so no state is held here.
 * Copying an object takes two steps, the clone and then its activation. Walks and path lookups
 * start at the runtime's root list and go down through the transforms.
 */
#include "platform/scene.h"

#include "engine/runtime.h"

namespace aisle {

const std::string& Scene::ActiveName() {
    return Runtime::Get().activeScene();
}
bool Scene::Exists(std::string_view name) {
    return Runtime::Get().SceneExists(name);
}
bool Scene::Load(std::string_view name) {
    return Runtime::Get().RequestLoad(name);
}

GameObject* Scene::Create(std::string name, Transform* parent) {
    Runtime& rt = Runtime::Get();
    return rt.CreateObject(std::move(name), parent, false);
}

GameObject* Scene::Instantiate(const Template& source, Transform* parent) {
    return Runtime::Get().InstantiateTemplate(source.name, parent);
}

GameObject* Scene::Instantiate(const GameObject& original, Transform* parent) {
    Runtime& rt = Runtime::Get();
    GameObject* copy = rt.Clone(original, parent, false);
    // During a build the copy is left asleep for a later Activate.
    if (rt.building() == 0) rt.Activate(*copy);
    return copy;
}

void Scene::Destroy(GameObject* object) {
    Runtime::Get().Destroy(object);
}
void Scene::Destroy(Component* component) {
    Runtime::Get().Destroy(component);
}
void Scene::DontDestroyOnLoad(GameObject* object) {
    Runtime::Get().DontDestroyOnLoad(object);
}
uint64_t Scene::StructureVersion() {
    return Runtime::Get().structureVersion();
}
const std::vector<GameObject*>& Scene::Roots() {
    return Runtime::Get().roots();
}

void Scene::AllObjects(std::vector<GameObject*>& out, bool includeInactive) {
    auto walk = [&](auto& self, GameObject& go) -> void {
        // Stopping here leaves out the whole subtree, children included.
        if (!includeInactive && !go.activeInHierarchy()) return;
        out.push_back(&go);
        for (Transform* c : go.transform().children())
            self(self, c->gameObject());
    };
    for (GameObject* root : Roots())
        walk(walk, *root);
}

GameObject* Scene::Find(std::string_view path) {
    const size_t slash = path.find('/');
    // "Shop/Door/Lamp" has its slash at 4, giving root "Shop" and rest "Door/Lamp"; without a
    // slash, npos makes the whole path the root name.
    const std::string_view rootName = path.substr(0, slash);
    for (GameObject* root : Roots()) {
        if (root->name != rootName) continue;
        if (slash == std::string_view::npos) return root;
        // A miss goes on to the next root, since several may share a name.
        if (Transform* t = root->transform().Find(path.substr(slash + 1))) return &t->gameObject();
    }
    return nullptr;
}

} // namespace aisle
