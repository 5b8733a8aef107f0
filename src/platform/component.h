#pragma once
// Components: the behaviour attached to game objects. A component overrides
// only the callbacks it needs; the runtime sees which ones at registration and
// never calls the rest, so an idle component costs nothing per frame.
#include "platform/ref.h"

#include <cstddef>
#include <new>
#include <string_view>

namespace aisle {

class GameObject;
class Transform;
class Collider;
struct TypeInfo;

class Component : public Entity {
  public:
    ~Component() override = default;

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

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    const TypeInfo& type() const { return *type_; }

    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    bool isActiveAndEnabled() const;

    // Lifecycle, in the order the runtime calls them.
    virtual void Awake() {}       // once, when created on an active object
    virtual void OnEnable() {}    // each time it becomes active and enabled
    virtual void Start() {}       // once, before its first step or frame
    virtual void FixedUpdate() {} // every fixed step (0.02 s)
    virtual void Update() {}      // every rendered frame, after the frame's fixed steps
    virtual void OnDisable() {}   // each time it stops being active and enabled
    virtual void OnDestroy() {}   // when destroyed or its scene unloads

    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnAnimationEvent(std::string_view /*name*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

  private:
    friend class Runtime;
    friend class GameObject;
    GameObject* owner_ = nullptr;
    const TypeInfo* type_ = nullptr;
    bool enabled_ = true;
    bool awakened_ = false;
    bool started_ = false;
    bool enabledCalled_ = false; // OnEnable ran without a matching OnDisable
};

} // namespace aisle
