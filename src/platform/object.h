#pragma once
// Game objects and their transform hierarchy.
#include "platform/component.h"

#include <cstdint>
#include <cstring>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace aisle {

class Collider;
class GameObject;

class Transform {
  public:
    explicit Transform(GameObject& owner) : owner_(&owner) {}
    ~Transform();
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return *owner_; }

    // The pose relative to the parent. Written only through the setters, so
    // the transform knows when it moved: its kept world pose, and the
    // physics world's boxes under it, are worked out again only then.
    // Writing the value already held is no move: a script that sets the same
    // pose every frame keeps everything under it as it was worked out.
    const glm::vec3& localPosition() const { return localPosition_; }
    void SetLocalPosition(const glm::vec3& value) { Write(localPosition_, value); }
    const glm::quat& localRotation() const { return localRotation_; }
    void SetLocalRotation(const glm::quat& value) { Write(localRotation_, value); }
    const glm::vec3& localScale() const { return localScale_; }
    void SetLocalScale(const glm::vec3& value) { Write(localScale_, value); }

    // World pose, derived from the parents on every call.
    glm::vec3 position() const;
    void SetPosition(const glm::vec3& world) {
        if (parent_)
            SetPositionUnderParent(world);
        else
            SetLocalPosition(world);
    }
    glm::quat rotation() const;
    void SetRotation(const glm::quat& world);
    glm::vec3 lossyScale() const;

    // Euler angles in degrees, rotation applied Z, then X, then Y; read back in 0..360.
    glm::vec3 eulerAngles() const;
    void SetEulerAngles(const glm::vec3& degrees);
    glm::vec3 localEulerAngles() const;
    void SetLocalEulerAngles(const glm::vec3& degrees);
    static glm::quat EulerToQuat(const glm::vec3& degrees);
    static glm::vec3 QuatToEuler(const glm::quat& q);

    glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }
    glm::vec3 right() const { return rotation() * glm::vec3(1, 0, 0); }
    glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }

    glm::mat4 localToWorld() const;
    glm::mat4 worldToLocal() const;
    glm::vec3 TransformPoint(const glm::vec3& local) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& world) const;
    glm::vec3 TransformDirection(const glm::vec3& local) const { return rotation() * local; }

    // Hierarchy. Sibling order is the order of `children`; later siblings draw on top.
    Transform* parent() const { return parent_; }
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const { return children_; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    void DetachChildren();
    bool IsChildOf(const Transform& ancestor) const;
    Transform* root();
    // Finds a descendant by a path of names separated by '/', e.g. "Screen/SendButton".
    Transform* Find(std::string_view path) const;

  private:
    friend class Runtime;
    friend class PhysicsWorld;
    // The world pose as last worked out, and what it was worked out from:
    // this transform's local values by their version, and its parent's pose
    // by its stamp. Asked again with the same inputs it answers without the
    // matrix products, and to the bit what they would give.
    // Only the stamps are set up front (the rest is read once a stamp says
    // it was written): a scene of thousands of objects is built without
    // filling in poses nobody asked for yet.
    struct WorldPose {
        uint64_t stamp = 0; // unique to each working out; 0 before the first
        uint64_t inverseStamp = 0;
        uint64_t parentStamp;
        uint64_t version; // of the local values it was worked out from
        const Transform* parent;
        glm::quat rotation;
        glm::vec3 scale;
        glm::mat4 matrix;
        glm::mat4 inverse; // of `matrix`, once asked for at this stamp
    };
    const WorldPose& World() const;
    // Called on every change of the local values or of the parent: a new
    // version, and a place on the list of transforms moved since the
    // physics world last looked.
    void Moved() {
        ++version_;
        if (movedIndex_ < 0 && collidersBelow_ > 0) List();
    }
    void List();
    void SetPositionUnderParent(const glm::vec3& world);
    static std::vector<Transform*>& MovedList();
    template <class T> void Write(T& field, const T& value) {
        if (std::memcmp(&field, &value, sizeof(T)) == 0) return;
        field = value;
        Moved();
    }
    // Adds to the count of colliders below this transform and each parent.
    void CountColliders(int delta);

    // What a write reads and changes sits together in the first cache line:
    // scripts moving thousands of objects a step touch nothing else.
    GameObject* owner_;
    Transform* parent_ = nullptr;
    glm::vec3 localPosition_{0.0f};
    glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale_{1.0f};
    uint64_t version_ = 0;
    int movedIndex_ = -1; // place in MovedList(), or -1
    // Those of this object and all below it: only a transform with some
    // goes on the moved list, and the physics world looks only down
    // branches that hold one.
    int collidersBelow_ = 0;
    int colliders_ = 0;            // enabled colliders of this object in the physics world
    Collider* collider_ = nullptr; // the one, while there is exactly one
    std::vector<Transform*> children_;
    mutable WorldPose world_;
};

class GameObject : public Entity {
  public:
    explicit GameObject(std::string name = "GameObject");
    ~GameObject() override;

    // Made by the thousand on a scene load and freed together on the next:
    // from the engine's pooled storage rather than one heap block each.
    static void* operator new(std::size_t size);
    static void operator delete(void* block, std::size_t size);
    static void* operator new(std::size_t size, std::align_val_t align) {
        return ::operator new(size, align);
    }
    static void operator delete(void* block, std::size_t, std::align_val_t align) {
        ::operator delete(block, align);
    }

    std::string name;
    std::string tag;
    int layer = 0;

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void SetActive(bool value);

    // Objects outside any scene: templates' prototypes, which never run.
    bool isPrototype() const { return prototype_; }
    bool isDestroyed() const { return destroyPending_; }

    template <class T> T* GetComponent() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T> void GetComponents(std::vector<T*>& out) const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
    template <class T> T* GetComponentInParent() const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Adds a registered component type; its Awake and OnEnable run now if the
    // object is active, its Start before its first step.
    template <class T> T* AddComponent();
    Component* AddComponent(const TypeInfo& type);

    // The path of names from the root, e.g. "Canvas/Tablet/SendButton".
    std::string Path() const;

  private:
    friend class Runtime;
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool prototype_ = false;
    bool destroyPending_ = false;
    bool dontDestroyOnLoad_ = false;
};

inline Transform& Component::transform() const {
    return owner_->transform();
}

template <class T> T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (T* own = GetComponent<T>()) return own;
    for (Transform* child : transform_.children()) {
        if (T* found = child->gameObject().GetComponentInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
}

template <class T>
void GameObject::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return;
    GetComponents<T>(out);
    for (Transform* child : transform_.children())
        child->gameObject().GetComponentsInChildren<T>(out, includeInactive);
}

template <class T> T* GameObject::GetComponentInParent() const {
    for (const Transform* t = &transform_; t; t = t->parent()) {
        if (T* found = t->gameObject().GetComponent<T>()) return found;
    }
    return nullptr;
}

} // namespace aisle
