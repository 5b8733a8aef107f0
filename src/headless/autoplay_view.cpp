#include "headless/autoplay_view.h"

#include "headless/scene_query.h"
#include "platform/application.h"
#include "platform/camera.h"
#include "platform/reflect.h"
#include "platform/renderer.h"
#include "platform/scene.h"
#include "platform/strings.h"
#include "platform/ui/text.h"
#include "platform/ui/ui.h"
#include "service/overlay_presenter.h"

#include <algorithm>
#include <charconv>
#include <glm/geometric.hpp>
#include <unordered_map>

namespace aisle::autoplay {

namespace {

// The component types that make a thing what the bot looks for.
constexpr std::string_view kListRowType = "ListItem";
constexpr std::string_view kShopperType = "Player";
constexpr std::string_view kCartType = "ItemVault";
constexpr std::string_view kProductType = "Item";

bool ParseInt(std::string_view s, int& out) {
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return !s.empty() && ec == std::errc() && ptr == s.data() + s.size();
}

Component* Carried(const GameObject& go, const TypeInfo& type) {
    for (const auto& c : go.components())
        if (&c->type() == &type) return c.get();
    return nullptr;
}

bool Carries(const GameObject& go, const TypeInfo& type) {
    return Carried(go, type) != nullptr;
}

// The label on `go` itself. The bot asks this of every shown object while it
// looks for a button, so the type is compared by address rather than cast.
const Text* OwnLabel(const GameObject& go, const TypeInfo* textType) {
    return textType ? static_cast<const Text*>(Carried(go, *textType)) : nullptr;
}

// The first shown object under `root` (itself included), depth first in
// scene order, for which `match` holds; null when none. Only shown branches
// are walked, so a hidden panel costs nothing.
template <class Match> GameObject* FirstShownIn(GameObject& root, const Match& match) {
    if (root.isDestroyed() || !root.activeSelf()) return nullptr;
    if (match(root)) return &root;
    for (const Transform* child : root.transform().children())
        if (GameObject* found = FirstShownIn(child->gameObject(), match)) return found;
    return nullptr;
}

template <class Match> GameObject* FirstShown(const GameObject* within, const Match& match) {
    if (within)
        return within->activeInHierarchy() ? FirstShownIn(const_cast<GameObject&>(*within), match) : nullptr;
    for (GameObject* root : Scene::Roots())
        if (GameObject* found = FirstShownIn(*root, match)) return found;
    return nullptr;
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

// What the bot has found in the scene, by what it looked for: every object
// that matched, shown or not. A store's parts and captions stay where they
// are while the scene lives, so it is looked through once per load rather
// than on every frame; an entry is looked for afresh once one of its objects
// is gone or no longer matches (a new scene, a caption rewritten).
//
// A look through the scene walks a list of its objects kept while the
// scene's structure stands (Scene::StructureVersion), and what a component
// type finds, even nothing, holds as long as that list does: the bot asks
// for parts that are not there (a popup not yet made) on every frame.
class Sightings {
  public:
    // `byComponents`: the match looks at nothing but the object's components.
    // `carrier`: only objects carrying a component of that type can match.
    template <class Match>
    const std::vector<Ref<GameObject>>& Of(const std::string& key, const Match& match, bool byComponents,
                                           const TypeInfo* carrier = nullptr) {
        Entry& entry = seen_[key];
        std::vector<Ref<GameObject>>& seen = entry.seen;
        const uint64_t version = Scene::StructureVersion();
        if (byComponents && entry.version == version) return seen;
        const bool current =
            !seen.empty() &&
            std::all_of(seen.begin(), seen.end(), [&](const Ref<GameObject>& r) { return r && match(*r); });
        if (!current) {
            seen.clear();
            for (GameObject* go : carrier ? Carrying(*carrier, version) : All(version))
                if (!go->isDestroyed() && match(*go)) seen.emplace_back(go);
        }
        entry.version = version;
        return seen;
    }
    // The one parent of the list's rows, once seen.
    Ref<GameObject> rowHolder;

  private:
    static constexpr uint64_t kNever = ~uint64_t{0};
    struct Entry {
        std::vector<Ref<GameObject>> seen;
        uint64_t version = kNever; // the structure `seen` was looked for in
    };
    // Every object of the scene, inactive ones too, in scene order.
    const std::vector<GameObject*>& All(uint64_t version) {
        if (allVersion_ != version) {
            all_.clear();
            Scene::AllObjects(all_, true);
            allVersion_ = version;
        }
        return all_;
    }
    // Those of them that carry a component of `type`, in the same order.
    const std::vector<GameObject*>& Carrying(const TypeInfo& type, uint64_t version) {
        Carriers& carriers = carriers_[&type];
        if (carriers.version != version) {
            carriers.objects.clear();
            for (GameObject* go : All(version))
                if (Carries(*go, type)) carriers.objects.push_back(go);
            carriers.version = version;
        }
        return carriers.objects;
    }
    struct Carriers {
        std::vector<GameObject*> objects;
        uint64_t version = kNever;
    };
    std::unordered_map<std::string, Entry> seen_;
    std::vector<GameObject*> all_;
    uint64_t allVersion_ = kNever;
    std::unordered_map<const TypeInfo*, Carriers> carriers_;
};

Sightings& Seen() {
    static Sightings sightings;
    return sightings;
}

// The first of `objects` that is shown and lies under `within` (when given).
GameObject* FirstShownOf(const std::vector<Ref<GameObject>>& objects, const GameObject* within) {
    for (const Ref<GameObject>& r : objects)
        if (r->activeInHierarchy() && (!within || r->transform().IsChildOf(within->transform())))
            return r.get();
    return nullptr;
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
    const TypeInfo* rowType = FindType(kListRowType);
    if (!rowType) return rows;
    // The rows stand under one holder: once it is known, only its children are read.
    std::vector<const GameObject*> shown;
    Ref<GameObject>& holder = Seen().rowHolder;
    if (holder) {
        for (const Transform* child : holder->transform().children())
            if (child->gameObject().activeInHierarchy() && Carries(child->gameObject(), *rowType))
                shown.push_back(&child->gameObject());
    }
    if (shown.empty()) {
        FirstShown(nullptr, [&](const GameObject& go) {
            if (Carries(go, *rowType)) shown.push_back(&go);
            return false; // on through the whole scene
        });
        if (!shown.empty())
            if (const Transform* parent = shown.front()->transform().parent())
                holder = const_cast<GameObject*>(&parent->gameObject());
    }
    for (const GameObject* row : shown)
        if (const Text* label = LabelIn(*row))
            if (auto parsed = ParseListRow(label->text)) rows.push_back(std::move(*parsed));
    return rows;
}

GameObject* Shown(std::string_view path) {
    GameObject* go = Scene::Find(path);
    return go && go->activeInHierarchy() ? go : nullptr;
}

GameObject* ShownOfType(std::string_view type) {
    const TypeInfo* info = FindType(type);
    if (!info) return nullptr;
    return FirstShown(nullptr, [&](const GameObject& go) { return Carries(go, *info); });
}

void AllShownOfType(std::string_view type, std::vector<GameObject*>& out) {
    out.clear();
    const TypeInfo* info = FindType(type);
    if (!info) return;
    FirstShown(nullptr, [&](GameObject& go) {
        if (Carries(go, *info)) out.push_back(&go);
        return false; // on through the whole scene
    });
}

GameObject* ShownPart(std::string_view type) {
    const TypeInfo* info = FindType(type);
    if (!info) return nullptr;
    const auto& parts = Seen().Of(
        "part:" + std::string(type), [&](const GameObject& go) { return Carries(go, *info); }, true);
    return FirstShownOf(parts, nullptr);
}

GameObject* ShownLabel(std::string_view text, const GameObject* within) {
    const TypeInfo* textType = FindType(Text::kTypeName);
    const auto& labels = Seen().Of(
        "label:" + std::string(text),
        [&](const GameObject& go) {
            const Text* label = OwnLabel(go, textType);
            return label && label->text == text;
        },
        false, textType);
    return FirstShownOf(labels, within);
}

std::string ShownTextStartingWith(const GameObject& within, std::string_view prefix) {
    const TypeInfo* textType = FindType(Text::kTypeName);
    const GameObject* go = FirstShown(&within, [&](const GameObject& o) {
        const Text* label = OwnLabel(o, textType);
        return label && label->text.starts_with(prefix);
    });
    return go ? OwnLabel(*go, textType)->text : std::string();
}

std::string LabelOf(const GameObject& go) {
    const Text* label = LabelIn(go);
    return label ? label->text : std::string();
}

GameObject* Overlay() {
    GameObject* root = Shown(OverlayPresenter::kRootName);
    if (!root) return nullptr;
    const GameObject* hit = UI::HitTest(ScreenCentre());
    return hit && hit->transform().IsChildOf(root->transform()) ? root : nullptr;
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

void EggsInSight(std::vector<GameObject*>& out) {
    out.clear();
    const GameObject* shopper = Shopper();
    for (GameObject* go : FindActive(kProductType)) {
        const auto* look = go->GetComponent<MeshRenderer>();
        if (!look || look->shape != MeshShape::Egg) continue;
        if (shopper && go->transform().IsChildOf(shopper->transform())) continue;
        out.push_back(go);
    }
}

int ProductsIn(const GameObject* holder) {
    return holder && holder->activeInHierarchy() ? ProductsUnder(*holder) : 0;
}

GameObject* Shopper() {
    return ShownPart(kShopperType);
}

GameObject* Cart() {
    return ShownPart(kCartType);
}

} // namespace aisle::autoplay
