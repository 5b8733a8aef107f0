#pragma once
// One row of the shopping list on the tablet: a task (a product in a number
// of pieces) or the red "Other" row that collects what was taken off the list.
// A booking or an undo makes the row pulse for half a second.
#include "platform/color.h"
#include "platform/reflect.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "store/floor/level_item.h"

#include <cstdint>
#include <glm/vec3.hpp>
#include <string>
#include <string_view>

namespace aisle {

class ListItem : public Component {
  public:
    static constexpr std::string_view kTypeName = "ListItem";
    template <class F> static void Reflect(F& f) {
        f.data("itemIco", &ListItem::itemIco)
            .data("textPro", &ListItem::textPro)
            .data("checkImage", &ListItem::checkImage)
            .data("strike", &ListItem::strike)
            .data("greenColor", &ListItem::greenColor)
            .data("redColor", &ListItem::redColor)
            .state("isDone", &ListItem::isDone)
            .state("itemName", &ListItem::itemName)
            .state("count", &ListItem::count)
            .state("maxCount", &ListItem::maxCount)
            .state("levelItem", &ListItem::levelItem)
            .state("price", &ListItem::price)
            .state("isOther", &ListItem::isOther)
            .state("isHighLight", &ListItem::isHighLight)
            .state("timer", &ListItem::timer)
            .state("startSize", &ListItem::startSize)
            .state("endSize", &ListItem::endSize)
            .state("defSprite", &ListItem::defSprite)
            .state("isEnable", &ListItem::isEnable)
            .state("lookTaken", &ListItem::lookTaken);
    }

    // Takes the row's resting look (see TakeRestingLook).
    void Awake() override;
    // Runs the pulse.
    void FixedUpdate() override;

    // Makes the row the open task "name \n0/n" for `n_count` pieces of the product.
    void SetTask(const LevelItem& lvItem, int32_t n_count);
    // Shows or hides the row with the part of the list it belongs to.
    void SetTaskEnable(bool mode);
    // Books one piece at `n_price`; the last piece asked for ticks the row
    // green with `image` in the tick box.
    void SetDone(const std::string& image, float n_price);
    // Books a piece taken off the list on this row, which becomes (or stays)
    // the red "Other" row. `image` is not used.
    void SetOther(const std::string& image, const Item* otherItem);
    // Takes one piece at `n_price` back from a task row: open again, black text.
    void UndoBuy(float n_price);
    // Takes one piece at `n_price` back from the "Other" row.
    void UndoBuyOther(float n_price);
    // Starts the half-second pulse (again, if one is running).
    void StartHighLight();

    bool IsEnable() const { return isEnable; }
    const std::string& GetName() const { return itemName; }
    bool IsDone() const { return isDone; }
    bool IsOther() const { return isOther; }
    int32_t GetCount() const { return count; }
    int32_t GetMaxCount() const { return maxCount; }
    int32_t GetTakenCount() const { return maxCount - count; }
    float GetPrice() const { return price; }
    const LevelItem& GetLevelItem() const { return levelItem; }
    bool IsHighLight() const { return isHighLight; }
    // The row's text as shown, empty without a label.
    std::string_view GetText() const;

    // The texts of the row states, exact.
    static std::string OpenTaskText(std::string_view name, int32_t taken, int32_t total);
    static std::string DoneTaskText(std::string_view name, float sum);
    static std::string OtherText(float sum);       // after a booking: two spaces
    static std::string OtherUndoneText(float sum); // after an undo: one space

    // ---- template data ----
    Ref<Image> itemIco;
    Ref<Text> textPro;
    Ref<Image> checkImage;
    // A line struck through the product's name once the task is done: a
    // child of the label anchored at its left edge, hidden while open.
    Ref<RectTransform> strike;
    Color greenColor{0.0f, 0.6f, 0.0f, 1.0f};
    Color redColor = Color::Red();

  private:
    void SetText(const std::string& text);
    // Shows the strike over the name's line, as long as the name, or hides it.
    void ShowStrike(bool shown);
    // Takes the row's scale and the tick box's unticked sprite once, as the
    // row was made: when it wakes or is first set, whichever comes first, as
    // rows made under a hidden list screen wake only when it shows.
    void TakeRestingLook();

    bool isDone = false;
    std::string itemName;
    int32_t count = 0;
    int32_t maxCount = 0;
    LevelItem levelItem;
    float price = 0.0f;
    bool isOther = false;
    bool isHighLight = false;
    float timer = 0.0f;
    glm::vec3 startSize{1.0f};
    glm::vec3 endSize{1.2f};
    std::string defSprite;
    bool isEnable = true;
    bool lookTaken = false;
};

} // namespace aisle
