#pragma once
// One declaration per component type lists its fields (scene data and working
// state, each with the default its initialiser gives) and the methods a button
// may call. The scene loader fills the fields from data, creating from a
// template copies them, and the driver's inspector prints them, all from this
// one table.
//
//   class Shelf : public Component {
//   public:
//       static constexpr std::string_view kTypeName = "Shelf";
//       template <class F> static void Reflect(F& f) {
//           f.data("capacity", &Shelf::capacity).state("count", &Shelf::count);
//       }
//       int capacity = 4; // scene data
//   private:
//       int count = 0;    // working state
//   };
//   // in its folder's register_types.cpp: RegisterType<Shelf>();
//
// This header only declares: the field codecs and the JSON library behind them
// are in platform/reflect_codecs.h, which only the files that read or write
// data include, and a type's table is built in its folder's register_types.cpp
// (platform/type_registration.h).
#include "platform/color.h"
#include "platform/object.h"
#include "platform/ref.h"

#include <array>
#include <concepts>
#include <cstdint>
#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace aisle {

using Json = nlohmann::json;

// A named template under assets/templates/, instantiated with Scene::Instantiate.
struct Template {
    std::string name;
    bool empty() const { return name.empty(); }
    bool operator==(const Template&) const = default;
};

// Resolves ids of a scene or template file while its fields are read.
struct LoadContext {
    const std::unordered_map<std::string, GameObject*>* ids = nullptr;
    std::string owner; // "Object/Path Type.field" for warnings
    GameObject* Find(const std::string& id) const;
};

// Maps the entities of a cloned subtree to their copies, so references inside
// the subtree point into the clone and references outside stay as they were.
struct CloneContext {
    std::unordered_map<uint32_t, Entity*> copies; // source slot index -> copy
    // Copies of a compiled prototype: its entities' slot indices were turned
    // into places once, so a copy only looks up the place.
    const std::unordered_map<uint32_t, uint32_t>* places = nullptr;
    Entity* const* placed = nullptr;
    Entity* Remap(Entity* source) const;
};

// Names of an enumeration's members in order, for scene files and the
// inspector; specialise with `static constexpr std::array names{...}`.
template <class E> struct EnumNames;

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires {
    EnumNames<E>::names;
};

template <class T> class Fields;

// A plain data struct (not a component) with `template <class F> static void Reflect(F&)`.
template <class T>
concept ReflectedStruct = std::is_class_v<T> && !std::is_base_of_v<Entity, T> && requires {
    &T::template Reflect<Fields<T>>;
};

template <class V> struct Codec;

enum class FieldRole { Data, State };

class FieldBase {
  public:
    FieldBase(std::string name, FieldRole role) : name_(std::move(name)), role_(role) {}
    virtual ~FieldBase() = default;
    const std::string& name() const { return name_; }
    FieldRole role() const { return role_; }
    virtual void Write(const void* owner, Json& out) const = 0;
    virtual void Read(void* owner, const Json& in, LoadContext& ctx) const = 0;
    virtual void Copy(void* dst, const void* src, const CloneContext& ctx) const = 0;

  private:
    std::string name_;
    FieldRole role_;
};

struct MethodDesc {
    std::string name;
    std::function<void(void* owner, const Json& argument)> call;
};

class FieldSet {
  public:
    std::vector<std::unique_ptr<FieldBase>> fields;
    std::vector<MethodDesc> methods;
    const FieldBase* FindField(std::string_view name) const;
    const MethodDesc* FindMethod(std::string_view name) const;
    void WriteAll(const void* owner, Json& out, bool includeState = true) const;
    void ReadAll(void* owner, const Json& in, LoadContext& ctx) const;
    void CopyAll(void* dst, const void* src, const CloneContext& ctx) const;
};

// ---- component types ---------------------------------------------------------

enum CallbackFlags : uint32_t {
    kCallsUpdate = 1u << 0,
    kCallsFixedUpdate = 1u << 1,
    kCallsTrigger = 1u << 2,
    kCallsAnimationEvent = 1u << 3,
    kCallsApplicationPause = 1u << 4,
    kCallsApplicationQuit = 1u << 5,
};

struct TypeInfo {
    std::string name;
    std::unique_ptr<Component> (*create)() = nullptr;
    void* (*self)(Component*) = nullptr; // the component as its own type, for the field table
    const void* (*selfConst)(const Component*) = nullptr;
    FieldSet fields;
    uint32_t callbacks = 0;
    // Which interface roles the type plays (rect, graphic, layout, ...), as
    // the engine's user interface works them out the first time it meets
    // the type; 0xFFFF until then. Kept here so the per-frame passes look it
    // up with one load.
    mutable uint16_t uiKinds = 0xFFFF;
};

// The registered types by name: what scene files may name.
const TypeInfo* FindType(std::string_view name);
// Registers the type `describe` returns under its name; a second call for the
// same name replaces the first.
void AddType(const TypeInfo& (*describe)());
std::vector<const TypeInfo*> AllTypes();
std::string_view TypeNameOf(const Component& c);

// The description of component type T. It is compiled only in the
// register_types.cpp that registers T (see platform/type_registration.h);
// everywhere else this declaration is all there is, so using a type that no
// folder registers, say through AddComponent<T>(), fails to link instead of
// creating a component that scene files cannot name.
template <class T> const TypeInfo& TypeOf();

template <class T> T* GameObject::AddComponent() {
    return static_cast<T*>(AddComponent(TypeOf<T>()));
}

} // namespace aisle
