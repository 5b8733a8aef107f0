#pragma once
// Weak references to scene entities (game objects and components).
//
// Every entity owns a slot in one process-wide table; the slot's generation
// grows when the entity dies, so a Ref taken before a destroy or a scene load
// reads as absent afterwards instead of dangling.
#include <cstdint>
#include <type_traits>
#include <vector>

namespace aisle {

class Entity;
class GameObject;
class Transform;

struct Handle {
    uint32_t index = 0;
    uint32_t generation = 0;
    bool operator==(const Handle&) const = default;
};

namespace detail {
class SlotTable {
  public:
    Handle Add(Entity* entity);
    void Remove(Handle handle);
    Entity* Get(Handle handle) const {
        if (handle.index == 0 || handle.index >= slots_.size()) return nullptr;
        const Slot& s = slots_[handle.index];
        return s.generation == handle.generation ? s.entity : nullptr;
    }

  private:
    struct Slot {
        Entity* entity = nullptr;
        uint32_t generation = 1;
    };
    std::vector<Slot> slots_ = std::vector<Slot>(1);
    std::vector<uint32_t> free_;
};
SlotTable& Slots();
} // namespace detail

// Base of everything a Ref can point at.
class Entity {
  public:
    Entity() : handle_(detail::Slots().Add(this)) {}
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;
    virtual ~Entity() { detail::Slots().Remove(handle_); }
    Handle handle() const { return handle_; }

  private:
    Handle handle_;
};

// A Ref<Transform> is kept through the transform's game object.
Transform* ResolveTransform(Entity* entity);
Handle HandleOfTransform(const Transform* transform);

template <class T> class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { Reset(target); }

    T* get() const {
        Entity* e = detail::Slots().Get(handle_);
        if (!e) return nullptr;
        if constexpr (std::is_same_v<T, Transform>) {
            return ResolveTransform(e);
        } else {
            return static_cast<T*>(e);
        }
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& other) const { return get() == other.get(); }
    bool operator==(const T* other) const { return get() == other; }

    void Reset(T* target = nullptr);
    Handle handle() const { return handle_; }
    void SetHandle(Handle h) { handle_ = h; }

  private:
    Handle handle_;
};

template <class T> void Ref<T>::Reset(T* target) {
    if (!target) {
        handle_ = {};
    } else if constexpr (std::is_same_v<T, Transform>) {
        handle_ = HandleOfTransform(target);
    } else {
        handle_ = target->handle();
    }
}

} // namespace aisle
