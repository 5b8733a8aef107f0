/*
 * Prints the shopping list as receipt lines, offers coupons on its products and closes the bill
 * once a coupon is chosen. Start does the printing and then deals the coupons from the same rows;
 * ActiveDiscount later finds the chosen product's row, puts the discount back into the list's
 * money and prints the closing sums from it. Both work on the list's own rows through a kept
 * pointer, not on a copy, so removing a row here removes it from the list.
 */
#include "store/shopper/shop_receipt.h"

#include "core/game_play.h"
#include "core/registry.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/scene.h"
#include "store/floor/item.h"
#include "store/shopper/buy_list.h"
#include "store/shopper/list_item.h"

namespace aisle {

namespace {
std::string Amount(float dollars) {
    return BuyList::FormatMoney(dollars);
}

void SetShown(const Ref<GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}
} // namespace

void ShopReceipt::Awake() {
    GamePlay::shopReceipt = this;
    SetShown(nextButton, false);
}

void ShopReceipt::Start() {
    if (!IsPresent(GamePlay::buyList)) {
        Debug::LogWarning("The receipt has no shopping list to print!");
        return;
    }
    // The owner is kept beside the raw row pointer so that Rows can tell whether that pointer may
    // still be used.
    listOwner = GamePlay::buyList.get();
    taskList = &GamePlay::buyList->GetTaskList();
    // Must run before the coupons are dealt: it drops the off-list rows, which would otherwise be
    // drawn and counted.
    PrintRows();
    AddSeparator();
    GenerateCoupons();
}

std::vector<Ref<ListItem>>* ShopReceipt::Rows() const {
    return listOwner ? taskList : nullptr;
}

ReceiptText* ShopReceipt::AddReceiptText(const std::string& text1, const std::string& text2,
                                         const std::string& text3, const std::string& text4,
                                         float sizeMultiply) {
    GameObject* go = Scene::Instantiate(receiptText, &transform());
    if (!go) return nullptr; // the scene already logged the missing template
    ReceiptText* line = go->GetComponent<ReceiptText>();
    if (!line) {
        Debug::LogError("Receipt line template has no ReceiptText: " + receiptText.name);
        // The clone is already a child of the receipt, so it is removed rather than left as a
        // stray line.
        Scene::Destroy(go);
        return nullptr;
    }
    line->SetText(TEXTPLACE::ITEMNAME, text1);
    line->SetText(TEXTPLACE::PRICE, text2);
    line->SetText(TEXTPLACE::QTY, text3);
    line->SetText(TEXTPLACE::TOTAL, text4);
    if (sizeMultiply != 1.0f) line->SetTextSize(sizeMultiply);
    list.emplace_back(line);
    return line;
}

// Walks by iterator because rows may be erased on the way; empty references are stepped over and
// stay in the list.
void ShopReceipt::PrintRows() {
    std::vector<Ref<ListItem>>& rows = *taskList;
    for (auto it = rows.begin(); it != rows.end();) {
        ListItem* row = it->get();
        if (!row) {
            ++it;
            continue;
        }
        if (row->IsOther()) {
            // Off-list products print as one piece and take no coupon.
            AddReceiptText("Other", "", "1", Amount(row->GetPrice()));
            // erase returns the row after the removed one, so the loop must not advance again.
            it = rows.erase(it);
            continue;
        }
        // The quantity asked, not the quantity bought: the price tells the rest.
        AddReceiptText(row->GetName(), "", std::to_string(row->GetMaxCount()), Amount(row->GetPrice()));
        ++it;
    }
}

void ShopReceipt::AddSeparator() {
    // Left to best fit, the dashes would shrink to the column instead of spanning it.
    if (ReceiptText* line = AddReceiptText(std::string(kSeparator), "", "", ""))
        line->SetTextAutoSize(TEXTPLACE::ITEMNAME, false);
}

// The upper bound of Range is exclusive, hence the + 1: steps run from 3 to 10, giving 15 to 50
// percent in fives.
int32_t ShopReceipt::DrawValue() {
    return kValueStep * Random::Range(kMinValueSteps, kMaxValueSteps + 1);
}

void ShopReceipt::GenerateCoupons() {
    const std::vector<Ref<ListItem>>& rows = *taskList;
    if (rows.empty()) return;
    // With one or two rows there are too few products to keep the coupons apart.
    if (rows.size() <= 2) {
        GenerateCouponsWithRepeats(rows);
    } else {
        GenerateCouponsWithoutRepeats(rows);
    }
}

// Each coupon draws from all rows independently, so two coupons may name the same product.
void ShopReceipt::GenerateCouponsWithRepeats(const std::vector<Ref<ListItem>>& rows) {
    for (const Ref<DiscountCoupon>& coupon : discountCoupons) {
        const ListItem* row =
            rows[static_cast<size_t>(Random::Range(0, static_cast<int>(rows.size())))].get();
        Item* product = row ? row->GetLevelItem().item.get() : nullptr;
        const int32_t value = DrawValue();
        if (coupon) coupon->SetDiscount(product, value);
    }
}

// Draws from a shrinking pool of products, so no row serves two coupons. Three rows and two
// coupons leave one product unused.
void ShopReceipt::GenerateCouponsWithoutRepeats(const std::vector<Ref<ListItem>>& rows) {
    std::vector<Item*> products;
    products.reserve(rows.size());
    for (const Ref<ListItem>& row : rows)
        if (row && row->GetLevelItem().item) products.push_back(row->GetLevelItem().item.get());
    for (const Ref<DiscountCoupon>& coupon : discountCoupons) {
        if (products.empty()) {
            Debug::LogWarning("More coupons than products on the list: the rest keep their scene text.");
            return;
        }
        const auto pick = static_cast<size_t>(Random::Range(0, static_cast<int>(products.size())));
        Item* product = products[pick];
        // Taken out before the coupon is checked, so an empty coupon slot still uses up a product.
        products.erase(products.begin() + static_cast<std::ptrdiff_t>(pick));
        const int32_t value = DrawValue();
        if (coupon) coupon->SetDiscount(product, value);
    }
}

// Without a list it returns before the flag is set, so a later call can still close the receipt.
// With a null item, or one that is in no row, the discount stays 0 and the closing lines are
// printed all the same.
void ShopReceipt::ActiveDiscount(Item* item, int32_t value) {
    if (isDiscountActive) return;
    if (!IsPresent(GamePlay::buyList)) {
        Debug::LogWarning("The receipt has no shopping list to discount!");
        return;
    }
    isDiscountActive = true;
    BuyList& buyList = *GamePlay::buyList;
    if (std::vector<Ref<ListItem>>* rows = Rows(); rows && item) {
        for (const Ref<ListItem>& row : *rows) {
            // Rows are matched by the identity of the item object, not by name.
            if (!row || row->GetLevelItem().item.get() != item) continue;
            // On what the row actually cost, so a row bought in part gets less off.
            discount = static_cast<float>(value) * 0.01f * row->GetPrice();
            AddReceiptText("Discount", "", "", Amount(discount));
        }
    }
    // Must come before the lines below, which read the money back. With 20 at the start, 12 left
    // and a discount of 2, the money becomes 14, so Total prints 6 and Change 14.
    buyList.SetTaskMoney(buyList.GetTastMoney() + discount);
    AddReceiptText("Total", "", "", Amount(buyList.GetStartMoney() - buyList.GetTastMoney()), kTotalSize);
    AddSeparator();
    AddReceiptText("Cash", "", "", Amount(buyList.GetStartMoney()));
    AddReceiptText("Change", "", "", Amount(buyList.GetTastMoney()));
    SetShown(discountPanel, false);
    SetShown(nextButton, true);
}

} // namespace aisle
