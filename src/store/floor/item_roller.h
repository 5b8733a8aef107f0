#pragma once
// Moves the products of a shelf line when it is rolled. Three motions share
// one timer: the single roll (the store's roll swipe), the single show (a
// product brought to the shelf's show point) and the carousel (every product
// of a line one slot on). One roller per store scene; it registers itself as
// GamePlay::itemRoller when created.
//
// Scene data: { "type": "ItemRoller" }
#include "platform/reflect.h"
#include "store/floor/item.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <string_view>
#include <vector>

namespace aisle {

class ShelfShort;

class ItemRoller : public Component {
  public:
    static constexpr std::string_view kTypeName = "ItemRoller";
    template <class F> static void Reflect(F& f) {
        f.state("isWork", &ItemRoller::isWork)
            .state("isSingleWork", &ItemRoller::isSingleWork)
            .state("isShowingWork", &ItemRoller::isShowingWork)
            .state("items", &ItemRoller::items)
            .state("moveItem", &ItemRoller::moveItem)
            .state("currentItem", &ItemRoller::currentItem)
            .state("targetPosition", &ItemRoller::targetPosition)
            .state("targetRotation", &ItemRoller::targetRotation)
            .state("timer", &ItemRoller::timer)
            .state("position", &ItemRoller::position);
    }

    void Awake() override;
    void FixedUpdate() override;

    // Rolls `shelf`'s line `rollItems` by one product, forward when `isNext`.
    void StartRollingSingle(std::vector<Ref<Item>>& rollItems, ShelfShort& shelf, bool isNext);
    // Brings the product under the shelf's move cursor to its show point.
    void StartShowingSingle(std::vector<Ref<Item>>& rollItems, ShelfShort& shelf);
    // Moves every product of the line one slot on, the last coming round to the front.
    void StartRolling(std::vector<Ref<Item>>& rollItems);

    // ---- working state ----
    bool isWork = false;        // carousel
    bool isSingleWork = false;  // single roll
    bool isShowingWork = false; // single show
    std::vector<Ref<Item>> items;
    Ref<Item> moveItem;
    Ref<Item> currentItem;
    glm::vec3 targetPosition{0.0f};
    glm::quat targetRotation{1.0f, 0.0f, 0.0f, 0.0f};
    float timer = 0.0f;
    std::vector<glm::vec3> position;

  private:
    void StepSingle();
    void StepShowing();
    void StepCarousel();
    void FinishSingle();
    void FinishShowing();
    void FinishCarousel();
};

} // namespace aisle
