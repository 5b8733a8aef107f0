#pragma once
// The field codecs: how each kind of field is written to and read from JSON and
// copied when an object is cloned. Only the files that read or write data
// include this (the scene loader, the inspector, save files, and each folder's
// register_types.cpp, where the field tables are built); every other file sees
// the declarations in platform/reflect.h without the JSON library.
#include "platform/json_value.h"
#include "platform/reflect.h"

#include <cmath>
#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <utility>

namespace aisle {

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
    requires std::derived_from<T, C> || std::same_as<T, C> Fields& data(const char* name, V C::*member) {
        return add(name, FieldRole::Data, static_cast<V T::*>(member));
    }
    template <class V, class C>
    requires std::derived_from<T, C> || std::same_as<T, C> Fields& state(const char* name, V C::*member) {
        return add(name, FieldRole::State, static_cast<V T::*>(member));
    }

    // A method a button's click can call; it takes no argument or one of
    // bool, int, float or string given beside the binding in scene data.
    template <class C>
    requires std::derived_from<T, C> || std::same_as<T, C> Fields& method(const char* name, void (C::*fn)()) {
        set_.methods.push_back({name, [fn](void* owner, const Json&) { (static_cast<T*>(owner)->*fn)(); }});
        return *this;
    }
    template <class C, class A>
    requires std::derived_from<T, C> || std::same_as<T, C> Fields& method(const char* name,
                                                                          void (C::*fn)(A)) {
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

// A JSON number as a V, or none when a V cannot hold it. Scene data is outside
// input: a float-to-int (or double-to-float) conversion out of range is
// undefined behaviour, and an integer out of range would wrap into a value
// nobody wrote. Fractions given to whole-number fields are cut, as C++ does.
template <class V> std::optional<V> NumberAs(const Json& j) {
    if constexpr (std::is_floating_point_v<V>) {
        const double d = j.get<double>();
        if (std::isfinite(d) && std::abs(d) > static_cast<double>(std::numeric_limits<V>::max()))
            return std::nullopt;
        return static_cast<V>(d);
    } else if (j.is_number_unsigned()) {
        const auto u = j.get<uint64_t>();
        if (!std::in_range<V>(u)) return std::nullopt;
        return static_cast<V>(u);
    } else if (j.is_number_integer()) {
        const auto i = j.get<int64_t>();
        if (!std::in_range<V>(i)) return std::nullopt;
        return static_cast<V>(i);
    } else {
        // Both bounds are powers of two, exactly held by a double; the cut
        // toward zero must land inside [lowest, max].
        const double d = j.get<double>();
        constexpr double kBelow =
            std::is_signed_v<V> ? static_cast<double>(std::numeric_limits<V>::min()) : -1.0;
        constexpr double kAbove = 2.0 * static_cast<double>(std::numeric_limits<V>::max() / 2 + 1);
        if (!(d > kBelow - (std::is_signed_v<V> ? 1.0 : 0.0) && d < kAbove)) return std::nullopt;
        return static_cast<V>(d);
    }
}

// NumberAs, with the log line for a value out of range.
template <class V> std::optional<V> ReadNumber(const Json& j, LoadContext& ctx) {
    auto value = NumberAs<V>(j);
    if (!value) ReportFieldError(ctx, "value " + j.dump() + " is out of range for its type; skipped");
    return value;
}

template <class V> void Codec<V>::Read(V& v, const Json& j, LoadContext& ctx) {
    if constexpr (std::is_same_v<V, bool>) {
        if (j.is_boolean())
            v = j.get<bool>();
        else if (j.is_number())
            v = j.get<double>() != 0;
        else
            ReportFieldError(ctx, "expects true or false");
    } else if constexpr (std::is_arithmetic_v<V>) {
        if (j.is_number()) {
            if (const auto value = ReadNumber<V>(j, ctx)) v = *value;
        } else if (j.is_boolean())
            v = static_cast<V>(j.get<bool>());
        else
            ReportFieldError(ctx, "expects a number");
    } else if constexpr (std::is_same_v<V, std::string>) {
        if (j.is_string())
            v = j.get<std::string>();
        else if (j.is_number())
            v = j.dump();
        else if (!j.is_null())
            ReportFieldError(ctx, "expects a text");
    } else if constexpr (NamedEnum<V>) {
        const auto& names = EnumNames<V>::names;
        if (j.is_number_integer()) {
            if (const auto value = ReadNumber<std::underlying_type_t<V>>(j, ctx)) v = static_cast<V>(*value);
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
        if (j.is_number_integer()) {
            if (const auto value = ReadNumber<std::underlying_type_t<V>>(j, ctx)) v = static_cast<V>(*value);
        } else
            ReportFieldError(ctx, "expects a number");
    } else if constexpr (ReflectedStruct<V>) {
        if (j.is_object())
            StructFields<V>().ReadAll(&v, j, ctx);
        else
            ReportFieldError(ctx, "expects an object");
    } else {
        static_assert(sizeof(V) == 0, "no codec for this field type");
    }
}

template <class V> struct Codec<std::vector<V>> {
    static Json Write(const std::vector<V>& v) {
        Json out = Json::array();
        for (const auto& e : v)
            out.push_back(Codec<V>::Write(e));
        return out;
    }
    static void Read(std::vector<V>& v, const Json& j, LoadContext& ctx) {
        if (!j.is_array()) {
            if (!j.is_null()) ReportFieldError(ctx, "expects a list");
            return;
        }
        v.clear();
        v.resize(j.size());
        for (size_t i = 0; i < j.size(); ++i)
            Codec<V>::Read(v[i], j[i], ctx);
    }
    static void Copy(std::vector<V>& dst, const std::vector<V>& src, const CloneContext& ctx) {
        dst.resize(src.size());
        for (size_t i = 0; i < src.size(); ++i)
            Codec<V>::Copy(dst[i], src[i], ctx);
    }
};

template <class V, size_t N> struct Codec<std::array<V, N>> {
    static Json Write(const std::array<V, N>& v) {
        Json out = Json::array();
        for (const auto& e : v)
            out.push_back(Codec<V>::Write(e));
        return out;
    }
    static void Read(std::array<V, N>& v, const Json& j, LoadContext& ctx) {
        if (!j.is_array()) return ReportFieldError(ctx, "expects a list");
        for (size_t i = 0; i < N && i < j.size(); ++i)
            Codec<V>::Read(v[i], j[i], ctx);
    }
    static void Copy(std::array<V, N>& dst, const std::array<V, N>& src, const CloneContext& ctx) {
        for (size_t i = 0; i < N; ++i)
            Codec<V>::Copy(dst[i], src[i], ctx);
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
template <> struct Codec<JsonValue> {
    static Json Write(const JsonValue& v) { return v.get(); }
    static void Read(JsonValue& v, const Json& j, LoadContext&) { v.get() = j; }
    static void Copy(JsonValue& d, const JsonValue& s, const CloneContext&) { d = s; }
};
// Records a static holder keeps by pointer (a run's shop record): printed as
// the record, or null while there is none. Only holders print them.
template <class V> struct Codec<std::shared_ptr<V>> {
    static Json Write(const std::shared_ptr<V>& v) { return v ? Codec<V>::Write(*v) : Json(); }
};
template <> struct Codec<Template> {
    static Json Write(const Template& t) { return t.name; }
    static void Read(Template& t, const Json& j, LoadContext& ctx) {
        Codec<std::string>::Read(t.name, j, ctx);
    }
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

} // namespace aisle
