/*
 * Keeps a shopping list row's piece count, running price, label, tick and strike in step as pieces
 * are booked and taken back. SetTask opens a task; SetDone and UndoBuy then move its count and
 * price in opposite directions, while SetOther and UndoBuyOther change the price alone. These
 * bookings and undos end in StartHighLight, whose pulse FixedUpdate plays out. The resting scale
 * and sprite have to be taken before any of this alters them.
 */
#include "store/shopper/list_item.h"

#include "platform/font.h"
#include "platform/log.h"
#include "platform/object.h"
#include "platform/time.h"
#include "store/shopper/money_text.h"

#include <algorithm>

namespace aisle {

namespace {
// The pulse: the timer runs from 2 to 0 at this rate, growing the row while
// above 1 and shrinking it back below.
constexpr float kPulseStart = 2.0f;
// Timer units per second: 2 / 4 gives a pulse of 0.5 s, half of it growing and half shrinking.
constexpr float kPulseRate = 4.0f;
constexpr float kGrowRate = 5.0f;
constexpr float kShrinkRate = 7.0f;
constexpr float kPulseScale = 1.2f;
} // namespace

std::string ListItem::OpenTaskText(std::string_view name, int32_t taken, int32_t total) {
    return std::string(name) + " \n" + std::to_string(taken) + "/" + std::to_string(total);
}

std::string ListItem::DoneTaskText(std::string_view name, float sum) {
    return std::string(name) + "\n" + FormatCents(sum) + "$";
}

std::string ListItem::OtherText(float sum) {
    return "Other  " + FormatCents(sum) + "$";
}

std::string ListItem::OtherUndoneText(float sum) {
    return "Other " + FormatCents(sum) + "$";
}

void ListItem::Awake() {
    TakeRestingLook();
}

void ListItem::TakeRestingLook() {
    // A later call could find the row mid-pulse or already ticked and would store that as its
    // resting look.
    if (lookTaken) return;
    lookTaken = true;
    startSize = transform().localScale();
    endSize = startSize * kPulseScale;
    if (checkImage) defSprite = checkImage->sprite;
}

void ListItem::FixedUpdate() {
    if (!isHighLight) return;
    const float step = Time::fixedDeltaTime;
    timer -= kPulseRate * step;
    glm::vec3 scale = transform().localScale();
    if (timer > 1.0f) {
        // Each step closes a fraction of the gap still left: a step of 0.02 s closes 5 * 0.02 =
        // 10% of it. The clamp keeps a long step from overshooting the target.
        scale += (endSize - scale) * std::clamp(kGrowRate * step, 0.0f, 1.0f);
    } else if (timer > 0.0f) {
        scale += (startSize - scale) * std::clamp(kShrinkRate * step, 0.0f, 1.0f);
    } else {
        isHighLight = false;
        // Easing only approaches the resting scale, so the end of the pulse sets it exactly and no
        // growth builds up over repeated pulses.
        scale = startSize;
    }
    transform().SetLocalScale(scale);
}

void ListItem::StartHighLight() {
    isHighLight = true;
    // Only the timer restarts; a running pulse grows on from its current scale without a jump.
    timer = kPulseStart;
}

void ListItem::SetText(const std::string& text) {
    if (textPro) textPro->text = text;
}

void ListItem::ShowStrike(bool shown) {
    RectTransform* line = strike.get();
    if (!line) return;
    line->gameObject().SetActive(shown);
    const Text* label = textPro.get();
    if (!shown || !label) return;
    // The line runs through the middle of the name's first line, as long as
    // that line, at the size and the breaks the label draws it with: a long
    // name shrinks to fit its box and may wrap onto a second line.
    const Font& font = Font::Default();
    const RectTransform* box = label->gameObject().GetComponent<RectTransform>();
    const glm::vec2 boxSize = box ? glm::vec2(box->rect().width, box->rect().height) : glm::vec2(0.0f);
    TextSettings settings;
    settings.fontSize = static_cast<float>(box ? label->FontSizeForBox(boxSize) : label->fontSize);
    settings.lineSpacing = label->lineSpacing;
    if (label->horizontalOverflow == HorizontalWrapMode::Wrap) settings.wrapWidth = boxSize.x;
    const TextLayout layout = font.Layout(label->text, settings);
    const float lineHeight = font.LineHeight(settings.fontSize);
    // Only the first laid-out line is struck, not the price below it. With a line height of 20 and
    // a block 40 high, the strike sits (40 - 20) / 2 = 10 above the middle.
    line->sizeDelta.x = layout.lines.empty() ? 0.0f : layout.lines.front().width;
    // The block is centred on the label's height, y up from its middle.
    line->anchoredPosition.y = (layout.height - lineHeight) * 0.5f;
}

// The view points into the label's own string, so use it before the text changes.
std::string_view ListItem::GetText() const {
    return textPro ? std::string_view(textPro->text) : std::string_view();
}

void ListItem::SetTask(const LevelItem& lvItem, int32_t n_count) {
    TakeRestingLook();
    levelItem = lvItem;
    price = 0.0f;
    const Item* product = lvItem.item.get();
    itemName = product ? product->itemName : std::string();
    count = maxCount = n_count;
    SetText(OpenTaskText(itemName, 0, maxCount));
    if (product && !product->itemIcon.empty() && itemIco) itemIco->sprite = product->itemIcon;
}

void ListItem::SetTaskEnable(bool mode) {
    isEnable = mode;
    gameObject().SetActive(mode);
}

void ListItem::SetDone(const std::string& image, float n_price) {
    price += n_price;
    count -= 1;
    // With three pieces asked for, the first booking leaves count at 2 and shows "1/3"; the third
    // reaches 0 and closes the task.
    if (count <= 0) {
        isDone = true;
        if (textPro) textPro->color = greenColor;
        SetText(DoneTaskText(itemName, price));
        if (checkImage) checkImage->sprite = image;
        // Comes after SetText because the strike is measured from the label's current text.
        ShowStrike(true);
    } else {
        SetText(OpenTaskText(itemName, GetTakenCount(), maxCount));
    }
    StartHighLight();
}

void ListItem::SetOther(const std::string& /*image*/, const Item* otherItem) {
    TakeRestingLook();
    isOther = true;
    isDone = true;
    if (otherItem) {
        price += otherItem->price;
    } else {
        // The price stays as it was, but the row still turns red and pulses.
        Debug::LogWarning("Other row booked without a product!");
    }
    if (textPro) textPro->color = redColor;
    SetText(OtherText(price));
    StartHighLight();
}

void ListItem::UndoBuy(float n_price) {
    isDone = false;
    price -= n_price;
    count += 1;
    if (textPro) textPro->color = Color::Black();
    SetText(OpenTaskText(itemName, GetTakenCount(), maxCount));
    if (checkImage) checkImage->sprite = defSprite;
    ShowStrike(false);
    StartHighLight();
}

void ListItem::UndoBuyOther(float n_price) {
    price -= n_price;
    SetText(OtherUndoneText(price));
    StartHighLight();
}

} // namespace aisle
