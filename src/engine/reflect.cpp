/*
 * Moves field values between objects and JSON, copies them from an object to its clone, and keeps
 * the registry of component types by name. A FieldSet walks its fields and hands each one the
 * owner, the JSON and a context; the codecs here turn single values into JSON and back. References
 * travel as path text and are looked up through LoadContext, while clones redirect theirs through
 * CloneContext. Bad input is logged as a warning and loading goes on.
 */
#include "platform/reflect_codecs.h"

#include "platform/log.h"
#include "platform/object.h"

#include <charconv>
#include <cstdio>
#include <map>

namespace aisle {

GameObject* LoadContext::Find(const std::string& id) const {
    if (!ids) return nullptr;
    auto it = ids->find(id);
    return it == ids->end() ? nullptr : it->second;
}

// Anything outside the cloned set comes back as itself, so a clone keeps pointing at shared
// outside objects but at its own copies of inner ones. With places set, the slot index leads to a
// position in placed; otherwise copies maps it straight to the new entity.
Entity* CloneContext::Remap(Entity* source) const {
    if (!source) return nullptr;
    if (places) {
        const auto place = places->find(source->handle().index);
        return place == places->end() ? source : placed[place->second];
    }
    auto it = copies.find(source->handle().index);
    return it == copies.end() ? source : it->second;
}

void ReportFieldError(const LoadContext& ctx, std::string_view what) {
    Debug::LogWarning(ctx.owner + " " + std::string(what));
}

// ---- field sets ----

const FieldBase* FieldSet::FindField(std::string_view name) const {
    for (const auto& f : fields)
        if (f->name() == name) return f.get();
    return nullptr;
}

const MethodDesc* FieldSet::FindMethod(std::string_view name) const {
    for (const auto& m : methods)
        if (m.name == name) return &m;
    return nullptr;
}

void FieldSet::WriteAll(const void* owner, Json& out, bool includeState) const {
    for (const auto& f : fields) {
        // State fields are left out unless asked for; CopyAll makes no such distinction and copies
        // them too.
        if (!includeState && f->role() == FieldRole::State) continue;
        f->Write(owner, out[f->name()]);
    }
}

// Driven by the keys in the JSON, not by the field list, so a field the input doesn't mention
// keeps its present value.
void FieldSet::ReadAll(void* owner, const Json& in, LoadContext& ctx) const {
    for (auto it = in.begin(); it != in.end(); ++it) {
        const FieldBase* f = FindField(it.key());
        if (!f) {
            ReportFieldError(ctx, "has no field '" + it.key() + "'");
            continue;
        }
        f->Read(owner, it.value(), ctx);
    }
}

void FieldSet::CopyAll(void* dst, const void* src, const CloneContext& ctx) const {
    for (const auto& f : fields)
        f->Copy(dst, src, ctx);
}

// ---- vector and colour codecs ----

namespace {
// May have filled part of out when it fails: [1, 2, "x"] stores two floats and then returns false.
// Callers therefore read into a local array and assign only on success, which leaves the target
// value whole.
template <int N> bool ReadFloats(const Json& j, float* out, LoadContext& ctx) {
    if (!j.is_array() || j.size() != N) {
        ReportFieldError(ctx, "expects a list of " + std::to_string(N) + " numbers");
        return false;
    }
    for (int i = 0; i < N; ++i) {
        if (!j[static_cast<size_t>(i)].is_number()) {
            ReportFieldError(ctx, "expects numbers");
            return false;
        }
        const auto value = ReadNumber<float>(j[static_cast<size_t>(i)], ctx);
        if (!value) return false;
        out[i] = *value;
    }
    return true;
}
} // namespace

void Codec<glm::vec2>::Read(glm::vec2& v, const Json& j, LoadContext& ctx) {
    float f[2];
    if (ReadFloats<2>(j, f, ctx)) v = {f[0], f[1]};
}
void Codec<glm::vec3>::Read(glm::vec3& v, const Json& j, LoadContext& ctx) {
    float f[3];
    if (ReadFloats<3>(j, f, ctx)) v = {f[0], f[1], f[2]};
}
void Codec<glm::vec4>::Read(glm::vec4& v, const Json& j, LoadContext& ctx) {
    float f[4];
    if (ReadFloats<4>(j, f, ctx)) v = {f[0], f[1], f[2], f[3]};
}

// Rotations are stored as three Euler angles, not four quaternion components, and Read expects the
// same three.
Json Codec<glm::quat>::Write(const glm::quat& q) {
    return Codec<glm::vec3>::Write(Transform::QuatToEuler(q));
}
void Codec<glm::quat>::Read(glm::quat& q, const Json& j, LoadContext& ctx) {
    float f[3];
    if (ReadFloats<3>(j, f, ctx)) q = Transform::EulerToQuat({f[0], f[1], f[2]});
}

Json Codec<Color>::Write(const Color& c) {
    return {c.r, c.g, c.b, c.a};
}
void Codec<Color>::Read(Color& c, const Json& j, LoadContext& ctx) {
    if (j.is_string()) {
        const std::string s = j.get<std::string>();
        unsigned value = 0;
        const bool hasAlpha = s.size() == 9;
        if ((s.size() == 7 || hasAlpha) && s[0] == '#') {
            auto [ptr, ec] = std::from_chars(s.data() + 1, s.data() + s.size(), value, 16);
            // The ptr check rejects text that is hex only at its start, such as #12345g.
            if (ec == std::errc() && ptr == s.data() + s.size()) {
                // With alpha the colour sits one byte higher: #ff800040 shifts down to ff8000,
                // giving r 1, g 128/255 and b 0, and the low byte 40 gives alpha 64/255.
                const unsigned rgb = hasAlpha ? value >> 8 : value;
                c.r = static_cast<float>((rgb >> 16) & 0xff) / 255.0f;
                c.g = static_cast<float>((rgb >> 8) & 0xff) / 255.0f;
                c.b = static_cast<float>(rgb & 0xff) / 255.0f;
                c.a = hasAlpha ? static_cast<float>(value & 0xff) / 255.0f : 1.0f;
                return;
            }
        }
        ReportFieldError(ctx, "expects a colour like #rrggbb");
        return;
    }
    if (j.is_array() && j.size() == 3) {
        float f[3];
        if (ReadFloats<3>(j, f, ctx)) c = {f[0], f[1], f[2], 1.0f};
        return;
    }
    float f[4];
    if (ReadFloats<4>(j, f, ctx)) c = {f[0], f[1], f[2], f[3]};
}

// ---- references ----

Json WriteReference(Entity* target) {
    if (!target) return nullptr;
    if (auto* go = dynamic_cast<GameObject*>(target)) return go->Path();
    // An entity that is not a GameObject is taken to be a Component; the cast itself checks
    // nothing.
    auto* c = static_cast<Component*>(target);
    return c->gameObject().Path() + ":" + std::string(TypeNameOf(*c));
}

// Reverses WriteReference. For "shelf/top:Light", "shelf" is looked up as an id, "top" is searched
// for below it, and "Light" is passed to pick. Null and empty text mean no reference and raise no
// warning. The ids must be in the context before this runs, or the target is reported as missing.
Entity* ReadReference(const Json& j, LoadContext& ctx, bool wantsObject, bool wantsTransform,
                      Component* (*pick)(GameObject&, std::string_view)) {
    if (j.is_null()) return nullptr;
    if (!j.is_string()) {
        ReportFieldError(ctx, "expects an object id");
        return nullptr;
    }
    const std::string text = j.get<std::string>();
    if (text.empty()) return nullptr;
    std::string idPath = text, typeName;
    if (const size_t colon = text.find(':'); colon != std::string::npos) {
        idPath = text.substr(0, colon);
        typeName = text.substr(colon + 1);
    }
    const size_t slash = idPath.find('/');
    GameObject* go = ctx.Find(idPath.substr(0, slash));
    if (go && slash != std::string::npos) {
        Transform* t = go->transform().Find(std::string_view(idPath).substr(slash + 1));
        go = t ? &t->gameObject() : nullptr;
    }
    if (!go) {
        ReportFieldError(ctx, "refers to a missing object '" + text + "'");
        return nullptr;
    }
    // A Transform reference is carried by its GameObject, which ResolveTransform later turns into
    // the Transform; a type name after the colon is ignored here.
    if (wantsObject || wantsTransform) return go;
    Component* c = pick(*go, typeName);
    if (!c) ReportFieldError(ctx, "refers to '" + text + "', which has no component of the field's type");
    return c;
}

// ---- type registry ----

namespace {
// Created on first use, so AddType works even when called during static initialisation. The
// std::less<> comparator lets FindType search by string_view without building a string.
std::map<std::string, const TypeInfo*, std::less<>>& Types() {
    static std::map<std::string, const TypeInfo*, std::less<>> types;
    return types;
}
} // namespace

const TypeInfo* FindType(std::string_view name) {
    auto it = Types().find(name);
    return it == Types().end() ? nullptr : it->second;
}

// Only the address is kept, so describe must return an object that outlives the registry. A second
// type of the same name replaces the first.
void AddType(const TypeInfo& (*describe)()) {
    const TypeInfo& type = describe();
    Types()[type.name] = &type;
}

// The order is by name, as the map keeps it, not by registration.
std::vector<const TypeInfo*> AllTypes() {
    std::vector<const TypeInfo*> out;
    for (auto& [name, t] : Types())
        out.push_back(t);
    return out;
}

std::string_view TypeNameOf(const Component& c) {
    return c.type().name;
}

} // namespace aisle
