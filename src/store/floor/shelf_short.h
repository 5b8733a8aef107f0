#pragma once
// One shelf of a rack: measures its box, places the rack's products on it in
// a grid (one product) or a line (different products), and keeps the shelf's
// rollable list with the cursors the item roller moves.
#include "platform/reflect.h"
#include "store/floor/item.h"

#include <glm/vec3.hpp>
#include <string_view>
#include <vector>

namespace aisle {

class ShelfShort : public Component {
  public:
    static constexpr std::string_view kTypeName = "ShelfShort";
    template <class F> static void Reflect(F& f) {
        f.data("isManual", &ShelfShort::isManual)
            .data("items", &ShelfShort::items)
            .data("isCentralPivot", &ShelfShort::isCentralPivot)
            .data("offsetPosition", &ShelfShort::offsetPosition)
            .data("baseFreeSpace", &ShelfShort::baseFreeSpace)
            .state("width", &ShelfShort::width)
            .state("depth", &ShelfShort::depth)
            .state("height", &ShelfShort::height)
            .state("rowCount", &ShelfShort::rowCount)
            .state("lineCount", &ShelfShort::lineCount)
            .state("freeSpace", &ShelfShort::freeSpace)
            .state("discountItem", &ShelfShort::discountItem)
            .state("moveItemID", &ShelfShort::moveItemID)
            .state("activeItemID", &ShelfShort::activeItemID)
            .state("lastDirection", &ShelfShort::lastDirection)
            .state("itemDeltaX", &ShelfShort::itemDeltaX)
            .state("showPoint", &ShelfShort::showPoint);
    }

    // Measures the box collider (size along z, x, y times the local scale).
    void Awake() override;

    // A grid of `rows` × `lines` clones of `item`, one price tag per row.
    // `discont` below 1 marks the clones as discounted and lists them.
    void FillShelf(const Template& priceTag, float discont, const Item* item, int rows, int lines);
    // A line of different products, the first at the high-z end; every one is
    // listed for rolling. With `isDifferentPrice` and `discont` below 1 each
    // product draws its own factor; without it one tag is placed per slot.
    void FillShelfArray(const Template& priceTag, float discont, const std::vector<Ref<Item>>& item,
                        bool isDifferentPrice);

    // Rolling through the scene's item roller; nothing without one.
    void StartItemRoll(bool isNext);
    // Rolls towards `m_item` when it is not the product in front; true if a roll started.
    bool StartItemRollIfNeed(const Item* m_item);
    // −1 or +1: the roll direction that brings `m_item` closer to the front; 0 when none is needed.
    int GetNeedDirectionToRoll(const Item* m_item) const;

    // The cheapest listed product that is neither an egg, taken nor in the cart.
    Item* GetDiscontItem() const;
    // Removes a listed product that is not in the cart and destroys its object.
    void DestroyItem(const Item* d_item);
    // Drops the products that reached the cart, pulling both cursors back for each.
    void ClearInCartItem();

    int GetFreeSpaceCount() const { return freeSpace; }
    float GetItemDeltaX() const { return itemDeltaX; }
    glm::vec3 GetShowPoint() const { return showPoint; }
    float GetWidth() const { return width; }
    float GetDepth() const { return depth; }
    float GetHeight() const { return height; }

    // ---- scene data ----
    bool isManual = true; // carried, read by nothing
    Ref<Item> items;      // carried, read by nothing
    // The origin is the centre of the box rather than its back lower edge.
    bool isCentralPivot = true;
    glm::vec3 offsetPosition{0.0f};
    // Empty slots left at the low-z end of a grid.
    int baseFreeSpace = 0;

    // ---- working state; the item roller moves the cursors ----
    int rowCount = 1;
    int lineCount = 1;
    std::vector<Ref<Item>> discountItem;
    int moveItemID = 0;
    int activeItemID = 0;
    int lastDirection = -1; // −1 after a forward roll, +1 after a roll back
    float itemDeltaX = 0.0f;
    glm::vec3 showPoint{0.0f};

  private:
    int IndexOf(const Item* m_item) const;
    // Where a product block starts, in world axes from the shelf's origin.
    glm::vec3 Origin() const;

    float width = 0.0f;  // along z
    float depth = 0.0f;  // along x
    float height = 0.0f; // along y
    // Empty slots at the low-z end of a line; a forward roll pushes a product into them.
    int freeSpace = 3;
};

} // namespace aisle
