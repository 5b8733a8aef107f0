/*
 * Deals a row of clothes cells, slides it left under fixed-step physics until its speed runs out,
 * and reports the cell then highlighted. ActiveSlots builds the row and stores the callback,
 * FixedUpdate moves the holder and recycles cells, and Stop records the prize, tears the row down
 * and calls back. They share currentActivePicker, which Highlight sets during the roll and Stop
 * reads as the result.
 */
#include "wardrobe/slot_roller.h"

#include "core/game_play.h"
#include "core/registry.h"
#include "platform/random.h"
#include "platform/scene.h"
#include "platform/time.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "wardrobe/clothes_picker.h"

#include <cmath>

namespace aisle {

void SlotRoller::Start() {
    // ActiveSlots may have run this already; a second run in mid-roll would take the shifted
    // holder position as the start.
    if (started) return;
    started = true;
    if (RectTransform* holder = slotsHolder.get()) slotsStartPosition = holder->anchoredPosition;
    // The cell's width comes from its template, measured on one copy.
    if (GameObject* probe = Scene::Instantiate(clothesPickerRef)) {
        if (const auto* rect = probe->GetComponent<RectTransform>())
            pickerWidth = rect->sizeDelta.x * pickerScale;
        Scene::Destroy(probe);
    }
}

float SlotRoller::ScreenWidth() const {
    const Canvas* canvas = slotsHolder ? slotsHolder->gameObject().GetComponentInParent<Canvas>() : nullptr;
    return canvas ? canvas->size().x : 1080.0f;
}

void SlotRoller::ActiveSlots(ITEMRARITY rarity, std::function<void()> onComplete) {
    // The vault hides the roller when the scene is created, so the first
    // roll may come before the roller's own start.
    Start();
    OnCompleteCallback = std::move(onComplete);
    if (RectTransform* frame = outlineObject.get()) {
        frame->gameObject().SetActive(false);
        frame->transform().SetLocalScale(glm::vec3(pickerScale));
    }
    slotClothes.clear();
    // Without a library the list stays empty: the roll still runs its time, shows no frame and
    // ends with prize -1.
    if (IsPresent(GamePlay::clothesLibrary))
        slotClothes = GamePlay::clothesLibrary->GetRandomClothesList(rarity);

    Transform* holder = slotsHolder ? &slotsHolder->transform() : nullptr;
    for (int32_t piece : slotClothes) {
        GameObject* cellObject = Scene::Instantiate(clothesPickerRef, holder);
        ClothesPicker* cell = cellObject ? cellObject->GetComponent<ClothesPicker>() : nullptr;
        // A skipped piece leaves clothesPickers shorter than slotClothes, so an index into one
        // need not fit the other.
        if (!cell) continue;
        cellObject->transform().SetLocalScale(cellObject->transform().localScale() * (pickerScale));
        cell->SetClothes(piece);
        cell->DisableButton();
        clothesPickers.emplace_back(cell);
    }
    PlaceCells();

    isRolling = true;
    dxRolling = 0.0f;
    // Between about 2900 and 3100, which at 500 lost per second makes a roll of roughly 5.8 to 6.2
    // seconds.
    rollingSpeed = kStartSpeed + Random::Range(-kSpeedSpread, kSpeedSpread);
    if (!clothesPickers.empty()) {
        if (RectTransform* frame = outlineObject.get()) frame->gameObject().SetActive(true);
        Highlight(0);
    }
}

void SlotRoller::PlaceCells() {
    for (size_t i = 0; i < clothesPickers.size(); ++i)
        if (ClothesPicker* cell = clothesPickers[i].get())
            if (auto* rect = cell->gameObject().GetComponent<RectTransform>()) {
                rect->anchorMin = rect->anchorMax = {0.0f, 0.5f};
                rect->pivot = {0.5f, 0.5f};
                // Cell centres measured from the holder's left edge: at a width of 200 they are
                // 100, 300, 500.
                rect->anchoredPosition = {(static_cast<float>(i) + 0.5f) * pickerWidth, 0.0f};
            }
}

void SlotRoller::Highlight(size_t index) {
    if (index >= clothesPickers.size()) return;
    // Set before the frame is checked, so a prize is still found when there is no frame to move.
    currentActivePicker = clothesPickers[index];
    RectTransform* frame = outlineObject.get();
    ClothesPicker* cell = currentActivePicker.get();
    const RectTransform* holder = slotsHolder.get();
    if (!frame || !cell || !holder) return;
    if (const auto* rect = cell->gameObject().GetComponent<RectTransform>())
        frame->anchoredPosition = holder->anchoredPosition + rect->anchoredPosition;
}

int32_t SlotRoller::HighlightedClothes() const {
    const ClothesPicker* cell = currentActivePicker.get();
    return isRolling && cell ? cell->clothes : -1;
}

void SlotRoller::FixedUpdate() {
    if (!isRolling) return;
    // Tested before moving, so a speed that fell below zero never pushes the strip back to the
    // right.
    if (rollingSpeed <= 0.0f) {
        Stop();
        return;
    }
    const float dt = Time::fixedDeltaTime;
    dxRolling -= rollingSpeed * dt;
    rollingSpeed -= kSlowDown * dt;

    if (pickerWidth > 0.0f) {
        // The strip recycles before the frame could run off its end; a bad
        // template width is kept from indexing past the cells all the same.
        const size_t index = static_cast<size_t>(std::fabs(dxRolling / pickerWidth));
        // At width 200 and dxRolling -450 the index is 2, the cell spanning 400 to 600 in the
        // holder.
        if (index < clothesPickers.size()) Highlight(index);
        if (dxRolling < -(ScreenWidth() * 0.5f) - pickerWidth && !clothesPickers.empty()) {
            Ref<ClothesPicker> first = clothesPickers.front();
            clothesPickers.erase(clothesPickers.begin());
            if (ClothesPicker* cell = first.get()) cell->transform().SetAsLastSibling();
            clothesPickers.push_back(first);
            // Every remaining cell moves one place left in the holder, so the holder moves right
            // to hide it. With a 1080 canvas and width 200, the limit is -740: -750 becomes -551,
            // and index 3 becomes 2, the same cell.
            dxRolling += pickerWidth - 1.0f;
            PlaceCells();
        }
    }
    if (RectTransform* holder = slotsHolder.get())
        holder->anchoredPosition.x = slotsStartPosition.x + dxRolling;
}

void SlotRoller::Stop() {
    isRolling = false;
    const ClothesPicker* cell = currentActivePicker.get();
    // Read before the cells are destroyed and the callback runs, so GetPrize is ready inside it.
    prize = cell ? cell->clothes : -1;
    for (const Ref<ClothesPicker>& picker : clothesPickers)
        if (ClothesPicker* c = picker.get()) Scene::Destroy(&c->gameObject());
    clothesPickers.clear();
    currentActivePicker = nullptr;
    if (RectTransform* holder = slotsHolder.get()) holder->anchoredPosition = slotsStartPosition;
    if (OnCompleteCallback) {
        // The callback may start the next roll, which sets its own.
        std::function<void()> done = std::move(OnCompleteCallback);
        // A moved-from std::function has an unspecified value, so it is emptied here; doing so
        // after done() would wipe the callback of a roll started inside it.
        OnCompleteCallback = nullptr;
        done();
    }
}

} // namespace aisle
