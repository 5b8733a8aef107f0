#pragma once
// A scene or template compiled once from its file, so that loading the scene
// again or instantiating the template reads no JSON: the objects are laid out
// flat, parents before children, with their settings and their components'
// field values already decoded (held by never-running prototype objects), and
// every reference inside pointing at a place in the list of copies.
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace aisle {

class Component;
class FieldBase;
class GameObject;
struct TypeInfo;

class ScenePrototype {
  public:
    struct Object {
        const GameObject* source;
        int32_t parent; // index into objects(), or -1 for a root
        uint32_t childCount;
        uint32_t firstComponent;
        uint32_t componentCount;
    };
    static constexpr uint32_t kAllFields = UINT32_MAX;
    struct Part {
        const Component* source;
        const TypeInfo* type;
        uint32_t firstField; // into fields()
        uint32_t fieldCount; // kAllFields: the component came from a template and copies every field
    };
    // For components built from data alone, the fields their entries set: only
    // those are copied, so every other field keeps the default a new component
    // gets, exactly as reading the entry would leave it.
    using GivenFields = std::unordered_map<const Component*, std::vector<const FieldBase*>>;

    ScenePrototype() = default;
    // Lays out the prototype trees under `roots` (kept by the runtime for as
    // long as this is).
    ScenePrototype(std::vector<GameObject*> roots, const GivenFields& given);

    const std::vector<GameObject*>& roots() const { return roots_; }
    const std::vector<Object>& objects() const { return objects_; }
    const std::vector<Part>& parts() const { return parts_; }
    const std::vector<const FieldBase*>& fields() const { return fields_; }
    // Every prototype entity's slot index to its place among the copies:
    // objects first, then components, in the order of objects() and parts().
    const std::unordered_map<uint32_t, uint32_t>& places() const { return places_; }
    std::size_t entityCount() const { return objects_.size() + parts_.size(); }
    // How many components per frame and per fixed step, to grow the runtime's lists once.
    uint32_t updateCount() const { return updateCount_; }
    uint32_t fixedCount() const { return fixedCount_; }

  private:
    void Add(const GameObject& go, int32_t parent, const GivenFields& given);

    std::vector<GameObject*> roots_;
    std::vector<Object> objects_;
    std::vector<Part> parts_;
    std::vector<const FieldBase*> fields_;
    std::unordered_map<uint32_t, uint32_t> places_;
    uint32_t updateCount_ = 0;
    uint32_t fixedCount_ = 0;
};

} // namespace aisle
