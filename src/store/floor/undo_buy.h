#pragma once
// The undo of the last product taken. The service is static: every take
// records the product and where it stood on its shelf; a product booked on the
// list's "Other" row offers the undo pop-up; Execute puts the product back.
// The component only listens for the keyboard shortcut U.
#include "platform/reflect.h"

#include <glm/vec3.hpp>
#include <string_view>

namespace aisle {

class Item;

class UndoBuy : public Component {
  public:
    static constexpr std::string_view kTypeName = "UndoBuy";
    template <class F> static void Reflect(F&) {}

    // Records the product being taken (and hides any showing pop-up).
    static void SetLastBuyItem(Item& m_item);
    // Hides the undo pop-up (on every take and every rack roll); its countdown runs out unseen.
    static void HideUndo();
    // Offers the undo of the last product (the list booked it on its "Other" row).
    static void ShowUndo();
    // Puts the last product back on its shelf and takes its booking back; nothing without one.
    static void Execute();

    void Update() override;

    // The last product taken; absent when nothing can be undone.
    static inline Ref<Item> lastItem;
    // Its parent when taken (recorded only).
    static inline Ref<Transform> lastParent;
    // Its world position on the shelf when taken.
    static inline glm::vec3 lastPosition{0.0f};
};

} // namespace aisle
