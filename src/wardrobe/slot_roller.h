#pragma once
// SlotRoller: the loot room's strip of clothes cells that slides past a
// highlight frame, starting at about 3000 canvas units a second and slowing
// by 500 each second; the cell under the frame when it stops is the prize.
// Cells that scroll out on the left go round to the right end, so ten cells
// make a strip of any length.
//
// Scene data, e.g.
//   { "type": "SlotRoller", "clothesPickerRef": "ClothesPicker", "slotsHolder": "slots:RectTransform",
//     "outlineObject": "slotFrame:RectTransform" }
// The holder's pivot is its left edge; the frame is the holder's sibling with
// the same anchors, so a cell's place in the holder plus the holder's
// position is the frame's position.
#include "platform/component.h"
#include "platform/reflect.h"
#include "wardrobe/clothes_library.h"

#include <functional>
#include <glm/vec2.hpp>
#include <string_view>
#include <vector>

namespace aisle {

class ClothesPicker;
class RectTransform;

class SlotRoller : public Component {
  public:
    static constexpr std::string_view kTypeName = "SlotRoller";
    template <class F> static void Reflect(F& f) {
        f.data("clothesPickerRef", &SlotRoller::clothesPickerRef)
            .data("slotsHolder", &SlotRoller::slotsHolder)
            .data("outlineObject", &SlotRoller::outlineObject)
            .data("pickerScale", &SlotRoller::pickerScale)
            .state("pickerWidth", &SlotRoller::pickerWidth)
            .state("slotsStartPosition", &SlotRoller::slotsStartPosition)
            .state("slotClothes", &SlotRoller::slotClothes)
            .state("rollingSpeed", &SlotRoller::rollingSpeed)
            .state("dxRolling", &SlotRoller::dxRolling)
            .state("isRolling", &SlotRoller::isRolling)
            .state("prize", &SlotRoller::prize);
    }

    static constexpr float kStartSpeed = 3000.0f;
    static constexpr float kSpeedSpread = 100.0f;
    static constexpr float kSlowDown = 500.0f; // per second

    void Start() override;
    void FixedUpdate() override;

    void ActiveSlots(ITEMRARITY rarity, std::function<void()> onComplete);
    int32_t GetPrize() const { return prize; }
    // The catalogue index of the piece under the frame now; -1 while idle.
    int32_t HighlightedClothes() const;
    const std::vector<Ref<ClothesPicker>>& Pickers() const { return clothesPickers; }

    Template clothesPickerRef;
    Ref<RectTransform> slotsHolder;
    Ref<RectTransform> outlineObject;
    float pickerScale = 1.75f;

    float pickerWidth = 0.0f;
    glm::vec2 slotsStartPosition{0.0f};
    std::vector<int32_t> slotClothes;
    float rollingSpeed = 0.0f;
    float dxRolling = 0.0f;
    bool isRolling = false;
    int32_t prize = -1;

  private:
    void Stop();
    void PlaceCells();
    void Highlight(size_t index);
    float ScreenWidth() const;

    std::vector<Ref<ClothesPicker>> clothesPickers; // in strip order
    Ref<ClothesPicker> currentActivePicker;
    std::function<void()> OnCompleteCallback;
    bool started = false; // the start position and cell width are taken
};

} // namespace aisle
