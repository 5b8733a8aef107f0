#pragma once
// The price label placed in front of a shelf row, or carried by a product.
#include "platform/color.h"
#include "platform/reflect.h"
#include "platform/renderer.h"

#include <string>
#include <string_view>

namespace aisle {

class PriceTag : public Component {
  public:
    static constexpr std::string_view kTypeName = "PriceTag";
    template <class F> static void Reflect(F& f) {
        f.data("label", &PriceTag::label)
            .data("priceMesh", &PriceTag::priceMesh)
            .data("discountColor", &PriceTag::discountColor);
    }

    // Shows price × discont as "1.49$", or "Free!" when that is 0 or less; a
    // discont below 1 paints the tag in `discountColor`.
    void SetPrice(float price, float discont);

    // The text SetPrice shows for an amount: two decimals and "$", or "Free!".
    static std::string FormatPrice(float amount);

    // The renderer whose surface text shows the price; a tag of one mesh
    // leaves it unset and the text goes on `priceMesh`.
    Ref<MeshRenderer> label;
    Ref<MeshRenderer> priceMesh; // the tag's body, painted on discount
    Color discountColor = Color::Red();
};

} // namespace aisle
