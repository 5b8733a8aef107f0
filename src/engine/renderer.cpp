/*
 * Keeps a material's named shader values and the list of enabled renderers. The two main colour
 * names share a single colour member; other names go to a property list that is searched in order
 * and grows on the first write. A renderer remembers its own slot in the enabled list, so joining
 * and leaving need no search. World bounds are worked out afresh from the local box and the
 * transform at each call.
 */
#include "platform/renderer.h"

#include "platform/object.h"

#include <glm/matrix.hpp>

namespace aisle {

// ---- Material ----

namespace {
bool IsMainColor(std::string_view name) {
    return name == "_BaseColor" || name == "_Color";
}

template <class List> auto* FindIn(List& properties, std::string_view name) {
    for (auto& p : properties)
        if (p.name == name) return &p;
    return static_cast<decltype(&properties.front())>(nullptr);
}
} // namespace

const ShaderProperty* Material::Find(std::string_view name) const {
    return FindIn(properties, name);
}

// The reference points into the vector, so another insertion may invalidate it: use it at once.
ShaderProperty& Material::FindOrAdd(std::string_view name) {
    if (ShaderProperty* p = FindIn(properties, name)) return *p;
    properties.push_back({std::string(name)});
    return properties.back();
}

bool Material::HasProperty(std::string_view name) const {
    return IsMainColor(name) || Find(name);
}

float Material::GetFloat(std::string_view name) const {
    const ShaderProperty* p = Find(name);
    return p ? p->value : 0.0f;
}

void Material::SetFloat(std::string_view name, float value) {
    FindOrAdd(name).value = value;
}

Color Material::GetColor(std::string_view name) const {
    if (IsMainColor(name)) return color;
    const ShaderProperty* p = Find(name);
    return p ? p->color : Color::Clear();
}

void Material::SetColor(std::string_view name, const Color& value) {
    if (IsMainColor(name))
        color = value;
    else
        FindOrAdd(name).color = value;
}

// ---- Renderer ----

namespace {
std::vector<Renderer*>& Enabled() {
    static std::vector<Renderer*> renderers;
    return renderers;
}
} // namespace

const std::vector<Renderer*>& Renderer::All() {
    return Enabled();
}

void Renderer::OnEnable() {
    if (allIndex_ >= 0) return;
    allIndex_ = static_cast<int>(Enabled().size());
    Enabled().push_back(this);
}

void Renderer::OnDisable() {
    if (allIndex_ < 0) return;
    auto& all = Enabled();
    Renderer* last = all.back();
    all[static_cast<size_t>(allIndex_)] = last;
    // Removing A from {A, B, C} leaves {C, B}, so the order is not kept. When this renderer is
    // itself the last, the index written here is its own, which is why -1 is set afterwards.
    last->allIndex_ = allIndex_;
    all.pop_back();
    allIndex_ = -1;
}

Material& Renderer::material() {
    if (materials.empty()) materials.emplace_back();
    return materials.front();
}

Bounds Renderer::bounds() const {
    // The box around a transformed box: the centre maps through the matrix and
    // each world half-size sums the absolute reach of the local half-sizes.
    const Bounds local = localBounds();
    const glm::mat4 m = transform().localToWorld();
    const glm::vec3 center = glm::vec3(m * glm::vec4(local.center, 1.0f));
    const glm::mat3 linear(m);
    const glm::vec3 half = local.extents();
    // Half-sizes (1, 2, 3) turned 90 degrees about Z reach (2, 1, 3).
    const glm::vec3 reach =
        glm::abs(linear[0]) * half.x + glm::abs(linear[1]) * half.y + glm::abs(linear[2]) * half.z;
    return {center, reach * 2.0f};
}

} // namespace aisle
