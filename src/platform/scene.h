#pragma once
// The running scene: loading by name, creating and destroying objects, finding them.
#include "platform/object.h"
#include "platform/reflect.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace aisle {

class Scene {
  public:
    // The name of the scene that is loaded now ("" before the first load).
    static const std::string& ActiveName();
    static bool Exists(std::string_view name);
    // Replaces every object (but those kept across loads) at the end of this
    // frame. An unknown name is logged and changes nothing.
    static bool Load(std::string_view name);

    static GameObject* Create(std::string name, Transform* parent = nullptr);
    // Clones a template under assets/templates/ (or a live object); references
    // inside the clone point into it. Returns null, with a log line, when the
    // template does not exist.
    static GameObject* Instantiate(const Template& source, Transform* parent = nullptr);
    static GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr);
    // Takes effect at the end of the frame; until then the object is still there.
    static void Destroy(GameObject* object);
    static void Destroy(Component* component);
    static void DontDestroyOnLoad(GameObject* object);

    static const std::vector<GameObject*>& Roots();
    // Every object of the scene, parents before children, in sibling order.
    static void AllObjects(std::vector<GameObject*>& out, bool includeInactive = true);
    // Changes whenever an object is made or destroyed (or marked for it), a
    // component is added or removed, or an object moves in the hierarchy:
    // while it stands, a list of objects found by their components still
    // holds, in scene order.
    static uint64_t StructureVersion();
    // "Canvas/Tablet/SendButton": a root by name, then children by name.
    static GameObject* Find(std::string_view path);

    template <class T> static T* FindObjectOfType(bool includeInactive = false) {
        for (GameObject* root : Roots())
            if (T* found = root->GetComponentInChildren<T>(includeInactive)) return found;
        return nullptr;
    }
    template <class T> static void FindObjectsOfType(std::vector<T*>& out, bool includeInactive = false) {
        for (GameObject* root : Roots())
            root->GetComponentsInChildren<T>(out, includeInactive);
    }
};

} // namespace aisle
