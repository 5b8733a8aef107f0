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
//   // in shelf.cpp: [[maybe_unused]] static const auto& kShelfType = RegisterType<Shelf>();
#include "platform/color.h"
#include "platform/object.h"
#include "platform/ref.h"

#include <array>
#include <concepts>
#include <functional>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <nlohmann/json.hpp>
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
    Entity* Remap(Entity* source) const;
};

// Names of an enumeration's members in order, for scene files and the
// inspector; specialise with `static constexpr std::array names{...}`.
template <class E> struct EnumNames;

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires { EnumNames<E>::names; };

template <class T> class Fields;

// A plain data struct (not a component) with `template <class F> static void Reflect(F&)`.
template <class T>
concept ReflectedStruct = std::is_class_v<T> && !std::is_base_of_v<Entity, T> &&
                          requires { &T::template Reflect<Fields<T>>; };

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

namespace detail {
template <class Owner, class V> class MemberField final : public FieldBase {
public:
    MemberField(std::string name, FieldRole role, V Owner::*member)
        : FieldBase(std::move(name), role), member_(member) {}
    void Write(const void* owner, Json& out) const override {
        out = Codec<V>::Write(static_cast<const Owner*>(owner)->*member_);
    }
    void Read(void* owner, const Json& in, LoadContext& ctx) const override {
        Codec<V>::Read(static_cast<Owner*>(owner)->*member_, in, ctx);
    }
    void Copy(void* dst, const void* src, const CloneContext& ctx) const override {
        Codec<V>::Copy(static_cast<Owner*>(dst)->*member_, static_cast<const Owner*>(src)->*member_, ctx);
    }

private:
    V Owner::*member_;
};

template <class A> bool ParseArgument(const Json& j, A& out) {
    LoadContext none;
    if (j.is_null()) return false;
    Codec<std::decay_t<A>>::Read(out, j, none);
    return true;
}
} // namespace detail

// The declaration builder handed to T::Reflect.
template <class T> class Fields {
public:
    explicit Fields(FieldSet& set) : set_(set) {}

    template <class V, class C>
        requires std::derived_from<T, C> || std::same_as<T, C>
    Fields& data(const char* name, V C::*member) {
        return add(name, FieldRole::Data, static_cast<V T::*>(member));
    }
    template <class V, class C>
        requires std::derived_from<T, C> || std::same_as<T, C>
    Fields& state(const char* name, V C::*member) {
        return add(name, FieldRole::State, static_cast<V T::*>(member));
    }

    // A method a button's click can call; it takes no argument or one of
    // bool, int, float or string given beside the binding in scene data.
    template <class C>
        requires std::derived_from<T, C> || std::same_as<T, C>
    Fields& method(const char* name, void (C::*fn)()) {
        set_.methods.push_back({name, [fn](void* owner, const Json&) { (static_cast<T*>(owner)->*fn)(); }});
        return *this;
    }
    template <class C, class A>
        requires std::derived_from<T, C> || std::same_as<T, C>
    Fields& method(const char* name, void (C::*fn)(A)) {
        set_.methods.push_back({name, [fn](void* owner, const Json& arg) {
                                    std::decay_t<A> value{};
                                    detail::ParseArgument(arg, value);
                                    (static_cast<T*>(owner)->*fn)(value);
                                }});
        return *this;
    }

private:
    template <class V> Fields& add(const char* name, FieldRole role, V T::*member) {
        set_.fields.push_back(std::make_unique<detail::MemberField<T, V>>(name, role, member));
        return *this;
    }
    FieldSet& set_;
};

template <class S> const FieldSet& StructFields() {
    static const FieldSet set = [] {
        FieldSet s;
        Fields<S> f(s);
        S::Reflect(f);
        return s;
    }();
    return set;
}

// ---- codecs ---------------------------------------------------------------

template <class V> struct Codec {
    static Json Write(const V& v) {
        if constexpr (NamedEnum<V>) {
            auto i = static_cast<size_t>(v);
            const auto& names = EnumNames<V>::names;
            return i < names.size() ? Json(std::string(names[i])) : Json(static_cast<int>(i));
        } else if constexpr (std::is_enum_v<V>) {
            return static_cast<int>(v);
        } else if constexpr (ReflectedStruct<V>) {
            Json out = Json::object();
            StructFields<V>().WriteAll(&v, out);
            return out;
        } else {
            return Json(v);
        }
    }
    static void Read(V& v, const Json& j, LoadContext& ctx);
    static void Copy(V& dst, const V& src, const CloneContext& ctx) {
        if constexpr (ReflectedStruct<V>) {
            StructFields<V>().CopyAll(&dst, &src, ctx);
        } else {
            dst = src;
        }
    }
};

void ReportFieldError(const LoadContext& ctx, std::string_view what);

template <class V> void Codec<V>::Read(V& v, const Json& j, LoadContext& ctx) {
    if constexpr (std::is_same_v<V, bool>) {
        if (j.is_boolean()) v = j.get<bool>();
        else if (j.is_number()) v = j.get<double>() != 0;
        else ReportFieldError(ctx, "expects true or false");
    } else if constexpr (std::is_arithmetic_v<V>) {
        if (j.is_number()) v = j.get<V>();
        else if (j.is_boolean()) v = static_cast<V>(j.get<bool>());
        else ReportFieldError(ctx, "expects a number");
    } else if constexpr (std::is_same_v<V, std::string>) {
        if (j.is_string()) v = j.get<std::string>();
        else if (j.is_number()) v = j.dump();
        else if (!j.is_null()) ReportFieldError(ctx, "expects a text");
    } else if constexpr (NamedEnum<V>) {
        const auto& names = EnumNames<V>::names;
        if (j.is_number_integer()) {
            v = static_cast<V>(j.get<int>());
        } else if (j.is_string()) {
            auto s = j.get<std::string>();
            for (size_t i = 0; i < names.size(); ++i)
                if (names[i] == s) {
                    v = static_cast<V>(i);
                    return;
                }
            ReportFieldError(ctx, "names no member " + s);
        } else {
            ReportFieldError(ctx, "expects a member name");
        }
    } else if constexpr (std::is_enum_v<V>) {
        if (j.is_number_integer()) v = static_cast<V>(j.get<int>());
        else ReportFieldError(ctx, "expects a number");
    } else if constexpr (ReflectedStruct<V>) {
        if (j.is_object()) StructFields<V>().ReadAll(&v, j, ctx);
        else ReportFieldError(ctx, "expects an object");
    } else {
        static_assert(sizeof(V) == 0, "no codec for this field type");
    }
}

template <class V> struct Codec<std::vector<V>> {
    static Json Write(const std::vector<V>& v) {
        Json out = Json::array();
        for (const auto& e : v) out.push_back(Codec<V>::Write(e));
        return out;
    }
    static void Read(std::vector<V>& v, const Json& j, LoadContext& ctx) {
        if (!j.is_array()) {
            if (!j.is_null()) ReportFieldError(ctx, "expects a list");
            return;
        }
        v.clear();
        v.resize(j.size());
        for (size_t i = 0; i < j.size(); ++i) Codec<V>::Read(v[i], j[i], ctx);
    }
    static void Copy(std::vector<V>& dst, const std::vector<V>& src, const CloneContext& ctx) {
        dst.resize(src.size());
        for (size_t i = 0; i < src.size(); ++i) Codec<V>::Copy(dst[i], src[i], ctx);
    }
};

template <class V, size_t N> struct Codec<std::array<V, N>> {
    static Json Write(const std::array<V, N>& v) {
        Json out = Json::array();
        for (const auto& e : v) out.push_back(Codec<V>::Write(e));
        return out;
    }
    static void Read(std::array<V, N>& v, const Json& j, LoadContext& ctx) {
        if (!j.is_array()) return ReportFieldError(ctx, "expects a list");
        for (size_t i = 0; i < N && i < j.size(); ++i) Codec<V>::Read(v[i], j[i], ctx);
    }
    static void Copy(std::array<V, N>& dst, const std::array<V, N>& src, const CloneContext& ctx) {
        for (size_t i = 0; i < N; ++i) Codec<V>::Copy(dst[i], src[i], ctx);
    }
};

template <> struct Codec<glm::vec2> {
    static Json Write(const glm::vec2& v) { return {v.x, v.y}; }
    static void Read(glm::vec2& v, const Json& j, LoadContext& ctx);
    static void Copy(glm::vec2& d, const glm::vec2& s, const CloneContext&) { d = s; }
};
template <> struct Codec<glm::vec3> {
    static Json Write(const glm::vec3& v) { return {v.x, v.y, v.z}; }
    static void Read(glm::vec3& v, const Json& j, LoadContext& ctx);
    static void Copy(glm::vec3& d, const glm::vec3& s, const CloneContext&) { d = s; }
};
template <> struct Codec<glm::vec4> {
    static Json Write(const glm::vec4& v) { return {v.x, v.y, v.z, v.w}; }
    static void Read(glm::vec4& v, const Json& j, LoadContext& ctx);
    static void Copy(glm::vec4& d, const glm::vec4& s, const CloneContext&) { d = s; }
};
// Rotations are written as Euler degrees.
template <> struct Codec<glm::quat> {
    static Json Write(const glm::quat& q);
    static void Read(glm::quat& q, const Json& j, LoadContext& ctx);
    static void Copy(glm::quat& d, const glm::quat& s, const CloneContext&) { d = s; }
};
// Colours as [r, g, b, a] in 0..1 or "#rrggbb" / "#rrggbbaa".
template <> struct Codec<Color> {
    static Json Write(const Color& c);
    static void Read(Color& c, const Json& j, LoadContext& ctx);
    static void Copy(Color& d, const Color& s, const CloneContext&) { d = s; }
};
// Free-form values, such as a button binding's argument, are kept as written.
template <> struct Codec<Json> {
    static Json Write(const Json& v) { return v; }
    static void Read(Json& v, const Json& j, LoadContext&) { v = j; }
    static void Copy(Json& d, const Json& s, const CloneContext&) { d = s; }
};
template <> struct Codec<Template> {
    static Json Write(const Template& t) { return t.name; }
    static void Read(Template& t, const Json& j, LoadContext& ctx) { Codec<std::string>::Read(t.name, j, ctx); }
    static void Copy(Template& d, const Template& s, const CloneContext&) { d = s; }
};

// References are written in files as the id of an object, optionally with
// ":Type" to pick a component of that type; a plain id picks the first
// component of the reference's own type.
Json WriteReference(Entity* target);
Entity* ReadReference(const Json& j, LoadContext& ctx, bool wantsObject, bool wantsTransform,
                      Component* (*pick)(GameObject&, std::string_view typeName));

template <class T> struct Codec<Ref<T>> {
    static Json Write(const Ref<T>& r) {
        if constexpr (std::is_same_v<T, Transform>) {
            return WriteReference(r ? &r->gameObject() : nullptr);
        } else {
            return WriteReference(r.get());
        }
    }
    static void Read(Ref<T>& r, const Json& j, LoadContext& ctx) {
        constexpr bool isObject = std::is_same_v<T, GameObject>;
        constexpr bool isTransform = std::is_same_v<T, Transform>;
        Entity* e = ReadReference(j, ctx, isObject, isTransform, &Pick);
        if constexpr (isObject || isTransform) {
            r.SetHandle(e ? e->handle() : Handle{});
        } else {
            r.Reset(e ? dynamic_cast<T*>(static_cast<Component*>(e)) : nullptr);
        }
    }
    static void Copy(Ref<T>& dst, const Ref<T>& src, const CloneContext& ctx) {
        Entity* e = ctx.Remap(detail::Slots().Get(src.handle()));
        dst.SetHandle(e ? e->handle() : Handle{});
    }

private:
    static Component* Pick(GameObject& go, std::string_view typeName);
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
    // the type; 0xFF until then. Kept here so the per-frame passes look it
    // up with one load.
    mutable uint8_t uiKinds = 0xFF;
};

const TypeInfo* FindType(std::string_view name);
void AddType(const TypeInfo& type);
std::vector<const TypeInfo*> AllTypes();
std::string_view TypeNameOf(const Component& c);

template <class T> const TypeInfo& TypeOf() {
    static const TypeInfo& info = [] () -> const TypeInfo& {
        static TypeInfo t;
        t.name = std::string(T::kTypeName);
        t.create = [] () -> std::unique_ptr<Component> { return std::make_unique<T>(); };
        t.self = [](Component* c) -> void* { return static_cast<T*>(c); };
        t.selfConst = [](const Component* c) -> const void* { return static_cast<const T*>(c); };
        Fields<T> f(t.fields);
        T::Reflect(f);
        using Base = Component;
        if constexpr (!std::is_same_v<decltype(&T::Update), void (Base::*)()>) t.callbacks |= kCallsUpdate;
        if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Base::*)()>)
            t.callbacks |= kCallsFixedUpdate;
        if constexpr (!std::is_same_v<decltype(&T::OnTriggerEnter), void (Base::*)(Collider&)> ||
                      !std::is_same_v<decltype(&T::OnTriggerExit), void (Base::*)(Collider&)>)
            t.callbacks |= kCallsTrigger;
        if constexpr (!std::is_same_v<decltype(&T::OnAnimationEvent), void (Base::*)(std::string_view)>)
            t.callbacks |= kCallsAnimationEvent;
        if constexpr (!std::is_same_v<decltype(&T::OnApplicationPause), void (Base::*)(bool)>)
            t.callbacks |= kCallsApplicationPause;
        if constexpr (!std::is_same_v<decltype(&T::OnApplicationQuit), void (Base::*)()>)
            t.callbacks |= kCallsApplicationQuit;
        AddType(t);
        return t;
    }();
    return info;
}

// Call once per type from its .cpp so scene files can name it.
template <class T> const TypeInfo& RegisterType() { return TypeOf<T>(); }

template <class T> Component* Codec<Ref<T>>::Pick(GameObject& go, std::string_view typeName) {
    for (const auto& c : go.components()) {
        if (!typeName.empty()) {
            if (TypeNameOf(*c) == typeName) return c.get();
        } else if constexpr (!std::is_same_v<T, GameObject> && !std::is_same_v<T, Transform>) {
            if (dynamic_cast<T*>(c.get())) return c.get();
        }
    }
    return nullptr;
}

template <class T> T* GameObject::AddComponent() { return static_cast<T*>(AddComponent(TypeOf<T>())); }

// Static holders (Game, GamePlay, ...) declare their fields the same way so the
// driver's dump prints every one under its own name.
class StaticHolderFields {
public:
    template <class V> StaticHolderFields& field(const char* name, V* variable) {
        writers_.push_back({name, [variable] { return Codec<V>::Write(*variable); }});
        return *this;
    }
    // A computed value, such as which registry entries are present.
    StaticHolderFields& computed(const char* name, std::function<Json()> value) {
        writers_.push_back({name, std::move(value)});
        return *this;
    }
    Json Write() const;

private:
    std::vector<std::pair<std::string, std::function<Json()>>> writers_;
};

void RegisterStaticHolder(std::string name, std::function<void(StaticHolderFields&)> declare);
// Every registered holder as {"Game": {...}, "GamePlay": {...}}, in registration order.
Json DumpStaticHolders();

} // namespace aisle
