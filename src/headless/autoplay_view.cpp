#include "headless/autoplay_view.h"

#include "headless/scene_query.h"
#include "platform/application.h"
#include "platform/camera.h"
#include "platform/reflect.h"
#include "platform/scene.h"
#include "platform/ui/text.h"
#include "platform/ui/ui.h"

#include <algorithm>
#include <charconv>
#include <glm/geometric.hpp>

namespace aisle::autoplay {

namespace {

constexpr std::string_view kListRows = "Canvas/Tablet/ListScreen/Rows";
constexpr std::string_view kRowLabel = "Label";
constexpr std::string_view kShopper = "Shopper";
constexpr std::string_view kProductType = "Item";

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\n'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\n'))
        s.remove_suffix(1);
    return s;
}

bool ParseInt(std::string_view s, int& out) {
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return !s.empty() && ec == std::errc() && ptr == s.data() + s.size();
}

bool IsProduct(const GameObject& go) {
    return std::any_of(go.components().begin(), go.components().end(),
                       [](const auto& c) { return TypeNameOf(*c) == kProductType; });
}

// The shown products below `holder`; only its own small subtree is looked at.
int ProductsUnder(const GameObject& holder) {
    int count = 0;
    for (const Transform* child : holder.transform().children()) {
        const GameObject& go = child->gameObject();
        if (!go.activeInHierarchy()) continue;
        count += (IsProduct(go) ? 1 : 0) + ProductsUnder(go);
    }
    return count;
}

const Text* LabelIn(const GameObject& go) {
    if (const Text* own = go.GetComponent<Text>()) return own;
    return go.GetComponentInChildren<Text>();
}

} // namespace

std::optional<ListRow> ParseListRow(std::string_view text) {
    ListRow row;
    if (text.starts_with("Other ")) {
        row.name = "Other";
        row.other = true;
        return row;
    }
    const size_t newline = text.rfind('\n');
    if (newline == std::string_view::npos) return std::nullopt;
    row.name = std::string(Trim(text.substr(0, newline)));
    const std::string_view tail = Trim(text.substr(newline + 1));
    if (row.name.empty() || tail.empty()) return std::nullopt;
    if (tail.back() == '$') { // a done task shows what it cost
        row.done = true;
        return row;
    }
    const size_t slash = tail.find('/');
    if (slash == std::string_view::npos || !ParseInt(tail.substr(0, slash), row.taken) ||
        !ParseInt(tail.substr(slash + 1), row.total))
        return std::nullopt;
    return row;
}

std::vector<ListRow> ReadList() {
    std::vector<ListRow> rows;
    GameObject* holder = Shown(kListRows);
    if (!holder) return rows;
    for (const Transform* child : holder->transform().children()) {
        const GameObject& row = child->gameObject();
        if (!row.activeInHierarchy()) continue;
        for (const Transform* part : row.transform().children()) {
            if (part->gameObject().name != kRowLabel) continue;
            if (const Text* label = part->gameObject().GetComponent<Text>())
                if (auto parsed = ParseListRow(label->text)) rows.push_back(std::move(*parsed));
        }
    }
    return rows;
}

GameObject* Shown(std::string_view path) {
    GameObject* go = Scene::Find(path);
    return go && go->activeInHierarchy() ? go : nullptr;
}

std::string LabelOf(std::string_view path) {
    const GameObject* go = Scene::Find(path);
    const Text* label = go ? LabelIn(*go) : nullptr;
    return label ? label->text : std::string();
}

std::optional<glm::vec2> OnScreen(const glm::vec3& world, float* distance) {
    const Camera* camera = Camera::main();
    if (!camera) return std::nullopt;
    const glm::vec3 p = camera->WorldToScreenPoint(world);
    if (p.z <= 0.0f || p.x < 0.0f || p.y < 0.0f || p.x >= static_cast<float>(Screen::width()) ||
        p.y >= static_cast<float>(Screen::height()))
        return std::nullopt;
    if (distance) *distance = glm::distance(camera->transform().position(), world);
    return glm::vec2(p.x, p.y);
}

bool OnInterface(glm::vec2 screen) {
    return UI::HitTest(screen) != nullptr;
}

glm::vec2 ScreenCentre() {
    return glm::vec2(static_cast<float>(Screen::width()), static_cast<float>(Screen::height())) * 0.5f;
}

void ProductsNamed(std::string_view name, std::vector<GameObject*>& out) {
    out.clear();
    const GameObject* shopper = Shopper();
    for (GameObject* go : FindActive(kProductType)) {
        if (go->name != name) continue;
        if (shopper && go->transform().IsChildOf(shopper->transform())) continue; // in the cart
        out.push_back(go);
    }
}

int ProductsIn(std::string_view path) {
    const GameObject* holder = Shown(path);
    return holder ? ProductsUnder(*holder) : 0;
}

GameObject* Shopper() {
    return Shown(kShopper);
}

} // namespace aisle::autoplay
