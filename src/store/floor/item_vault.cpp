#include "store/floor/item_vault.h"

#include "core/core_hooks.h"
#include "core/custom_game_mode.h"
#include "core/game_play.h"
#include "core/registry.h"
#include "platform/audio.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/renderer.h"
#include "platform/scene.h"
#include "platform/time.h"
#include "store/floor/cart_bounce.h"
#include "store/floor/checkout.h"
#include "store/floor/item.h"
#include "store/floor/shopping_list_hooks.h"
#include "store/floor/undo_buy.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <numbers>

namespace aisle {

namespace {

// Straight move toward a target by at most maxStep, landing exactly when closer.
glm::vec3 MoveTowards(const glm::vec3& from, const glm::vec3& to, float maxStep) {
    const glm::vec3 way = to - from;
    const float distance = glm::length(way);
    if (distance <= maxStep || distance == 0.0f) return to;
    return from + way / distance * maxStep;
}

// Every mesh renderer of a product, leaving out its packed form.
template <class Fn> void ForEachProductRenderer(Item& m_item, Fn&& fn) {
    std::vector<MeshRenderer*> renderers;
    m_item.gameObject().GetComponentsInChildren<MeshRenderer>(renderers, true);
    GameObject* pack = m_item.packObject.get();
    for (MeshRenderer* r : renderers) {
        bool inPack = false;
        for (Transform* t = &r->transform(); t && pack; t = t->parent())
            if (&t->gameObject() == pack) {
                inPack = true;
                break;
            }
        if (!inPack) fn(*r);
    }
}

} // namespace

void ItemVault::Awake() {
    GamePlay::itemVault = this;
}

void ItemVault::Start() {
    box = gameObject().GetComponent<BoxCollider>();
    if (!box) Debug::LogWarning("ItemVault " + gameObject().Path() + " has no BoxCollider");
    ray.direction = glm::vec3(0.0f, -1.0f, 0.0f);
}

void ItemVault::CatchItem(Item& m_item) {
    m_item.isTouched = true;
    const glm::vec3 cart = transform().position();
    const glm::vec3 pos = m_item.transform().position();
    const glm::vec3 offset{kCatchSideOffset, pos.y - cart.y, pos.z - cart.z};
    catchItem.push_back({&m_item, offset, pos, glm::distance(pos, cart + offset)});
}

float ItemVault::ArcLift(float progress) {
    return kArcHeight * std::sin(std::numbers::pi_v<float> * std::clamp(progress, 0.0f, 1.0f));
}

void ItemVault::AddItem(Item& n_item) {
    n_item.isTouched = true;
    if (auto* col = n_item.gameObject().GetComponent<BoxCollider>()) col->SetEnabled(false);
    glm::vec3 spot = GetRandomPosition();
    spot.z = n_item.transform().position().z;
    // Only a product deeper than the box is pulled inside; there is no far limit.
    if (box && spot.z < box->bounds().min().z) spot.z = box->bounds().min().z + kMinZMargin;
    moveItem.push_back({&n_item, spot - transform().position()});
    if (IsPresent(GamePlay::buyList)) CallHook(ShoppingListHooks::Get().completeTask, &n_item);
}

glm::vec3 ItemVault::RandomBoxPoint(const Collider& col) {
    const Bounds b = col.bounds();
    const glm::vec3 lo = b.min();
    const glm::vec3 hi = b.max();
    const float x = Random::Range(lo.x, hi.x);
    const float y = Random::Range(lo.y, hi.y);
    const float z = Random::Range(lo.z, hi.z);
    return {x, y, z};
}

glm::vec3 ItemVault::GetRandomPosition() {
    if (!box) return transform().position();
    const glm::vec3 p = RandomBoxPoint(*box);
    ray.origin = p + glm::vec3(0.0f, kProbeHeight, 0.0f);
    // The probe only meets surfaces between kProbeHeight and kProbeHeight - kProbeLength above p.
    if (Physics::Raycast(ray, hit, kProbeLength)) return {p.x, hit.point.y, p.z};
    return p;
}

void ItemVault::FixedUpdate() {
    StepLanding(Time::fixedDeltaTime);
    StepCatching(Time::fixedDeltaTime);
}

void ItemVault::StepLanding(float step) {
    const glm::vec3 cart = transform().position();
    for (size_t i = 0; i < moveItem.size();) {
        Item* product = moveItem[i].item.get();
        if (!product) {
            moveItem.erase(moveItem.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        const glm::vec3 target = cart + moveItem[i].position;
        Transform& t = product->transform();
        if (glm::distance(t.position(), target) > kLandDistance) {
            t.SetPosition(MoveTowards(t.position(), target, moveSpeed * step));
            ++i;
            continue;
        }
        moveItem.erase(moveItem.begin() + static_cast<std::ptrdiff_t>(i));
        Land(*product, target);
        // Only the landing of the last product in flight sends the shopper on, never the tap.
        const ShoppingListHooks& list = ShoppingListHooks::Get();
        if (moveItem.empty() && IsPresent(GamePlay::buyList) && list.isAllDone && list.isAllDone() &&
            IsPresent(GamePlay::player))
            CallHook(list.goToCheckout);
    }
}

void ItemVault::StepCatching(float step) {
    const glm::vec3 cart = transform().position();
    const float fraction = std::clamp(2.0f * moveSpeed * step, 0.0f, 1.0f);
    for (size_t i = 0; i < catchItem.size();) {
        Item* product = catchItem[i].item.get();
        if (!product) {
            catchItem.erase(catchItem.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        MoveItem& flight = catchItem[i];
        const glm::vec3 target = cart + flight.position;
        Transform& t = product->transform();
        // The way is walked on the straight line; the arc is only drawn over it.
        const glm::vec3 pos = flight.along;
        if (glm::distance(pos, target) > kCatchDistance) {
            flight.along = pos + (target - pos) * fraction;
            // 0 where the leg began, 1 where it hands over to the second leg.
            const float span = flight.startDistance - kCatchDistance;
            const float progress =
                span > 0.0f ? (flight.startDistance - glm::distance(flight.along, target)) / span : 1.0f;
            t.SetPosition(flight.along + glm::vec3(0.0f, ArcLift(progress), 0.0f));
            ++i;
            continue;
        }
        t.SetPosition(pos);
        catchItem.erase(catchItem.begin() + static_cast<std::ptrdiff_t>(i));
        AddItem(*product);
    }
}

void ItemVault::Land(Item& m_item, const glm::vec3& target) {
    m_item.transform().SetPosition(target);
    if (auto* col = m_item.gameObject().GetComponent<BoxCollider>()) col->SetEnabled(true);
    m_item.transform().SetParent(&transform());
    m_item.inCart = true;
    PackItem(m_item);
    itemInCart.push_back(&m_item);
    Audio::Play(SoundId::ItemLand);
    if (CartBounce* basket = bounce.get()) basket->Kick();
}

void ItemVault::PackItem(Item& m_item) {
    const CustomGameMode* mode = GamePlay::customGameMode.get();
    if (!mode || !mode->isItemPacking || m_item.itemPack.empty()) return;
    ForEachProductRenderer(m_item, [](MeshRenderer& r) { r.SetEnabled(false); });
    GameObject* pack = Scene::Instantiate(m_item.itemPack, &m_item.transform());
    if (!pack) return;
    pack->transform().SetPosition(m_item.transform().position());
    pack->transform().SetRotation(m_item.transform().rotation());
    m_item.packObject = pack;
    m_item.isPacked = true;
    m_item.positionOffset.y = kPackedLift;
}

void ItemVault::UnpackItem(Item& m_item) {
    GameObject* pack = m_item.packObject.get();
    if (!m_item.isPacked || !pack) return;
    // Detached first: destruction waits for the frame's end and the pack must
    // not be counted among the product's renderers meanwhile.
    pack->transform().SetParent(nullptr);
    Scene::Destroy(pack);
    m_item.packObject = nullptr;
    m_item.isPacked = false;
    m_item.positionOffset.y = m_item.basePositionOffset.y;
    ForEachProductRenderer(m_item, [](MeshRenderer& r) { r.SetEnabled(true); });
}

namespace {
// The first product among the cart's descendants, depth first, active ones only.
Item* FirstItemIn(const Transform& cart) {
    for (Transform* child : cart.children())
        if (Item* product = child->gameObject().GetComponentInChildren<Item>()) return product;
    return nullptr;
}
} // namespace

bool ItemVault::HasItemToCheckout() const {
    return FirstItemIn(transform()) != nullptr;
}

void ItemVault::SetItemToCheckout() {
    Item* product = FirstItemIn(transform());
    if (!product) return;
    if (GamePlay::checkout) GamePlay::checkout->AddItemToCheckout(*product);
    product->transform().SetParent(nullptr);
    // A product on the belt is paid for: an undo offer still up would put it
    // back on its shelf while the belt drags it on across the store.
    UndoBuy::lastItem = nullptr;
    UndoBuy::HideUndo();
}

bool ItemVault::IsItemInCart(const Item& item) const {
    return std::any_of(itemInCart.begin(), itemInCart.end(),
                       [&](const Ref<Item>& landed) { return landed && landed->itemName == item.itemName; });
}

bool ItemVault::IsItemMoving(const Item& item) const {
    const auto same = [&](const MoveItem& m) { return m.item == &item; };
    return std::any_of(catchItem.begin(), catchItem.end(), same) ||
           std::any_of(moveItem.begin(), moveItem.end(), same);
}

void ItemVault::UndoLastBuy(Item& n_item, const glm::vec3& position) {
    UnpackItem(n_item);
    n_item.inCart = false;
    n_item.isTouched = false;
    n_item.transform().SetParent(nullptr);
    n_item.transform().SetPosition(position);
    std::erase_if(itemInCart, [&](const Ref<Item>& landed) { return !landed || landed == &n_item; });
    // An undo can come while the product is still flying (the list books it at
    // the second leg's start): it must not land after being put back.
    const auto same = [&](const MoveItem& m) { return m.item == &n_item; };
    if (std::erase_if(moveItem, same) + std::erase_if(catchItem, same) > 0)
        if (auto* col = n_item.gameObject().GetComponent<BoxCollider>()) col->SetEnabled(true);
}

} // namespace aisle
