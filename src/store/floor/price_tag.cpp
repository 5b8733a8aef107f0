/*
 * Turns a price and its factor into the tag's text, so 2.00 at 0.75 reads 1.50$.
 */
#include "store/floor/price_tag.h"

#include <cstdio>

namespace aisle {

std::string PriceTag::FormatPrice(float amount) {
    // The negated test also sends NaN here, which a plain <= 0 would let through.
    if (!(amount > 0.0f)) return "Free!";
    char text[32];
    std::snprintf(text, sizeof text, "%.2f$", static_cast<double>(amount));
    return text;
}

void PriceTag::SetPrice(float price, float discont) {
    MeshRenderer* text = label ? label.get() : priceMesh.get();
    if (text) text->label = FormatPrice(price * discont);
    if (discont < 1.0f && priceMesh) priceMesh->material().SetColor("_BaseColor", discountColor);
}

} // namespace aisle
