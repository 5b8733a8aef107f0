/*
 * Builds the JSON answers for one object and for the whole game state. InspectObject walks an
 * object's components and lets each reflected field write itself into a Json value, which is then
 * made readable: CollapseBindings shortens click bindings to text and TidyFloats removes noise
 * digits. DumpState gives its static holders the float step only. Both clean-up steps change the
 * value in place and recurse through arrays and objects.
 */
#include "headless/inspector.h"

#include "engine/platform_state.h"
#include "platform/reflect_codecs.h"
#include "platform/scene.h"
#include "platform/static_holders.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace aisle {

namespace {

OrderedJson Vec3(const glm::vec3& v) {
    OrderedJson out = OrderedJson::array({v.x, v.y, v.z});
    TidyFloats(out);
    return out;
}

bool IsBinding(const Json& v) {
    // The contains checks must come first, as operator[] on a const value requires the key to
    // exist.
    if (!v.is_object() || !v.contains("method") || !v.contains("target")) return false;
    if (!v["method"].is_string() || !(v["target"].is_string() || v["target"].is_null())) return false;
    // Only the binding's own fields, so a richer record is left as it is.
    for (auto it = v.begin(); it != v.end(); ++it)
        if (it.key() != "target" && it.key() != "method" && it.key() != "argument") return false;
    return true;
}

// Expects a value that passed IsBinding. Target "Shop:Panel", method "Open" and argument 3 give
// "Shop:Panel.Open(3)"; a null target gives "(missing).Open". A missing or null argument adds no
// parentheses, and a string argument is written without quotes.
std::string BindingText(const Json& v) {
    std::string text = v["target"].is_string() ? v["target"].get<std::string>() : std::string("(missing)");
    text += "." + v["method"].get<std::string>();
    if (auto arg = v.find("argument"); arg != v.end() && !arg->is_null()) {
        text += "(" + (arg->is_string() ? arg->get<std::string>() : arg->dump()) + ")";
    }
    return text;
}

} // namespace

namespace {
template <class J> void TidyFloatsIn(J& value) {
    if (value.is_number_float()) {
        const double d = value.template get<double>();
        const float f = static_cast<float>(d);
        // A double that no float equals exactly, such as 0.1 itself, already prints short and is
        // left alone; only values widened from a float go on.
        if (!std::isfinite(d) || static_cast<double>(f) != d) return;
        if (d == 0.0) { // -0 from an angle's arithmetic reads as plain 0
            value = 0.0;
            return;
        }
        char buffer[32];
        // Given a float, to_chars writes the shortest text for that float, so 0.1f becomes "0.1",
        // and strtod then reads the double that prints the same way. It writes no terminator,
        // which strtod needs, hence the one added below; 32 characters leave ample room for it.
        auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, f);
        if (ec != std::errc()) return;
        *end = '\0';
        value = std::strtod(buffer, nullptr);
    } else if (value.is_structured()) {
        for (auto& element : value)
            TidyFloatsIn(element);
    }
}
} // namespace

void TidyFloats(Json& value) {
    TidyFloatsIn(value);
}
void TidyFloats(OrderedJson& value) {
    TidyFloatsIn(value);
}

void CollapseBindings(Json& value) {
    // A binding is replaced whole and not searched further; a list of bindings becomes a list of
    // strings.
    if (IsBinding(value)) {
        value = BindingText(value);
    } else if (value.is_structured()) {
        for (auto& element : value)
            CollapseBindings(element);
    }
}

OrderedJson InspectObject(const GameObject& go) {
    const Transform& t = go.transform();
    OrderedJson out = OrderedJson::object();
    out["name"] = go.name;
    out["path"] = go.Path();
    out["activeSelf"] = go.activeSelf();
    out["activeInHierarchy"] = go.activeInHierarchy();
    out["layer"] = go.layer;
    out["position"] = Vec3(t.position());
    out["rotation"] = Vec3(t.eulerAngles());
    out["scale"] = Vec3(t.lossyScale());
    OrderedJson components = OrderedJson::array();
    for (const auto& c : go.components()) {
        // Field writers take an untyped pointer, so it must come from the component's own type
        // entry, not straight from the base pointer.
        const void* self = c->type().selfConst(c.get());
        OrderedJson fields = OrderedJson::object();
        for (const auto& field : c->type().fields.fields) {
            Json value;
            field->Write(self, value);
            CollapseBindings(value);
            TidyFloats(value);
            fields[field->name()] = value;
        }
        OrderedJson component = OrderedJson::object();
        component["type"] = TypeNameOf(*c);
        component["enabled"] = c->enabled();
        component["fields"] = std::move(fields);
        components.push_back(std::move(component));
    }
    out["components"] = std::move(components);
    return out;
}

OrderedJson DumpState() {
    OrderedJson out = OrderedJson::object();
    out["scene"] = Scene::ActiveName();
    out["frame"] = TimeData().frameCount;
    // Whole frames of 1/60 s add up to a double with noise digits; microseconds are plenty.
    out["time"] = std::round(TimeData().time * 1e6) / 1e6;
    Json holders = DumpStaticHolders();
    TidyFloats(holders);
    // Holders sit at the same level as scene, frame and time, so a holder with one of those names
    // would overwrite that entry.
    for (auto it = holders.begin(); it != holders.end(); ++it)
        out[it.key()] = OrderedJson(it.value());
    return out;
}

} // namespace aisle
