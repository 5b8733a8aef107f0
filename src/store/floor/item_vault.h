#pragma once
// The shopping cart. A taken product flies in two legs: sideways to a point
// beside the cart, then down into a random free spot inside the cart's box,
// where it becomes a child of the cart and is counted. Targets are kept as
// offsets from the cart so products in flight follow it while it moves.
//
// Scene data, e.g. on the cart object that holds a BoxCollider (the volume
// products land in): { "type": "ItemVault", "moveSpeed": 2.75 }
#include "platform/physics.h"
#include "platform/reflect.h"

#include <glm/vec3.hpp>
#include <string_view>
#include <vector>

namespace aisle {

class CartBounce;
class Item;

// A product in flight and its target as an offset from the cart's position.
// On the first leg the product is drawn on an arc over its straight way:
// `along` is where it is on that way, `startDistance` how far it had to go.
struct MoveItem {
    template <class F> static void Reflect(F& f) {
        f.data("item", &MoveItem::item)
            .data("position", &MoveItem::position)
            .data("along", &MoveItem::along)
            .data("startDistance", &MoveItem::startDistance);
    }
    Ref<Item> item;
    glm::vec3 position{0.0f};
    glm::vec3 along{0.0f};
    float startDistance = 0.0f;
};

class ItemVault : public Component {
  public:
    static constexpr std::string_view kTypeName = "ItemVault";
    template <class F> static void Reflect(F& f) {
        f.data("moveSpeed", &ItemVault::moveSpeed)
            .data("bounce", &ItemVault::bounce)
            .state("box", &ItemVault::box)
            .state("catchItem", &ItemVault::catchItem)
            .state("moveItem", &ItemVault::moveItem)
            .state("itemInCart", &ItemVault::itemInCart);
    }

    // Below this distance a landing product snaps onto its spot.
    static constexpr float kLandDistance = 0.05f;
    // Below this distance the first leg hands over to the second.
    static constexpr float kCatchDistance = 0.15f;
    // The first leg aims this far beside the cart's centre in x.
    static constexpr float kCatchSideOffset = 0.2f;
    // The top of a product's arc over its first leg, above its straight way.
    static constexpr float kArcHeight = 0.18f;
    // How high above its straight way a product flies when it has covered
    // `progress` (0..1) of its first leg: up and down again, landing on the way.
    static float ArcLift(float progress);
    // A product deeper than the box lands this far inside its near face.
    static constexpr float kMinZMargin = 0.1f;
    // The landing probe starts this high above the random point and looks this far down.
    static constexpr float kProbeHeight = 3.0f;
    static constexpr float kProbeLength = 1.5f;
    // A packed product rides the belt this much higher.
    static constexpr float kPackedLift = 0.1f;

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;

    // First leg: a tapped product heads for a point beside the cart.
    void CatchItem(Item& m_item);
    // Second leg: the product heads for a free spot inside the box; its list task is booked now.
    void AddItem(Item& n_item);
    // Hands the first product found in the cart to the checkout's belt.
    void SetItemToCheckout();
    // Whether the cart still holds a product to hand to the checkout.
    bool HasItemToCheckout() const;
    int GetItemCount() const { return static_cast<int>(itemInCart.size()); }
    // Whether a landed product carries the same name.
    bool IsItemInCart(const Item& item) const;
    // Whether the product is on either leg of its flight.
    bool IsItemMoving(const Item& item) const;
    glm::vec3 GetRandomPosition();
    static glm::vec3 RandomBoxPoint(const Collider& col);
    // Takes a product out of the cart and puts it at a world position.
    void UndoLastBuy(Item& n_item, const glm::vec3& position);

    static void PackItem(Item& m_item);
    static void UnpackItem(Item& m_item);

    // ---- scene data ----
    float moveSpeed = 2.75f;
    Ref<CartBounce> bounce; // the basket that springs when a product lands; may be absent

    // ---- working state ----
    Ref<BoxCollider> box;
    Ray ray;
    RaycastHit hit;
    std::vector<MoveItem> catchItem;   // first leg
    std::vector<MoveItem> moveItem;    // second leg
    std::vector<Ref<Item>> itemInCart; // landed, in landing order

  private:
    void StepLanding(float step);
    void StepCatching(float step);
    void Land(Item& m_item, const glm::vec3& target);
};

} // namespace aisle
