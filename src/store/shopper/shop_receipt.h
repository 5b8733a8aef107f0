#pragma once
// The paper receipt of a store run. When its menu first shows it, it prints
// one line per shopping-list row and a separator, and fills the discount
// panel's coupons with products of the list. The first coupon chosen prints
// its discount (paid back into the change) and the closing lines: total,
// cash handed over and change; then the panel goes and the next button shows.
//
// Scene data, e.g.
//   { "type": "ShopReceipt", "receiptText": "ReceiptLine", "discountCoupons": ["coupon1", "coupon2"],
//     "nextButton": "receiptNext", "discountPanel": "coupons" }
// and a VerticalLayoutGroup on the receipt's object stacking the lines, which
// are made its children.
#include "platform/reflect.h"
#include "store/shopper/discount_coupon.h"
#include "store/shopper/receipt_text.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace aisle {

class BuyList;
class Item;
class ListItem;

class ShopReceipt : public Component {
  public:
    static constexpr std::string_view kTypeName = "ShopReceipt";
    template <class F> static void Reflect(F& f) {
        f.data("receiptText", &ShopReceipt::receiptText)
            .data("discountCoupons", &ShopReceipt::discountCoupons)
            .data("nextButton", &ShopReceipt::nextButton)
            .data("discountPanel", &ShopReceipt::discountPanel)
            .state("list", &ShopReceipt::list)
            .state("discount", &ShopReceipt::discount)
            .state("isDiscountActive", &ShopReceipt::isDiscountActive);
    }

    static constexpr std::string_view kSeparator = "----------------------------";
    // Coupons take 5 x 3 .. 5 x 10 percent.
    static constexpr int32_t kValueStep = 5;
    static constexpr int32_t kMinValueSteps = 3;
    static constexpr int32_t kMaxValueSteps = 10;
    static constexpr float kTotalSize = 1.25f;

    // Registers the receipt and hides its next button.
    void Awake() override;
    // The receipt's menu has opened: the list is final, so print it.
    void Start() override;

    // Appends a line under the receipt; null (logged) if the template cannot
    // be cloned or has no ReceiptText.
    ReceiptText* AddReceiptText(const std::string& text1, const std::string& text2, const std::string& text3,
                                const std::string& text4, float sizeMultiply = 1.0f);
    // Takes `value` percent off the rows of `item` and closes the receipt.
    // Only the first coupon of a run counts.
    void ActiveDiscount(Item* item, int32_t value);

    // ---- scene data ----
    Template receiptText; // a line, with a ReceiptText
    std::vector<Ref<DiscountCoupon>> discountCoupons;
    Ref<GameObject> nextButton;
    Ref<GameObject> discountPanel;

    // ---- working state ----
    std::vector<Ref<ReceiptText>> list; // the lines made, in order
    float discount = 0.0f;              // dollars
    bool isDiscountActive = false;

  private:
    // The shopping list's own rows, while the list exists.
    std::vector<Ref<ListItem>>* Rows() const;
    void PrintRows();
    void AddSeparator();
    void GenerateCoupons();
    void GenerateCouponsWithRepeats(const std::vector<Ref<ListItem>>& rows);
    void GenerateCouponsWithoutRepeats(const std::vector<Ref<ListItem>>& rows);
    static int32_t DrawValue();

    Ref<BuyList> listOwner;
    std::vector<Ref<ListItem>>* taskList = nullptr;
};

} // namespace aisle
