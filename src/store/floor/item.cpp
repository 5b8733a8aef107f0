#include "store/floor/item.h"

#include "platform/renderer.h"
#include "store/floor/price_tag.h"
#include "store/floor/shelf_short.h"

#include <algorithm>

namespace aisle {

void Item::Start() {
    basePositionOffset = positionOffset;
    Transform& t = transform();
    t.SetLocalPosition(t.localPosition() + (positionOffset));
    t.SetLocalRotation(t.localRotation() * Transform::EulerToQuat(rotate));
    t.SetLocalScale(t.localScale() * (scale));
    basePosition = t.position();
    baseRotation = t.rotation();
    // The pack's front shows the picture its list row shows.
    if (auto* mesh = gameObject().GetComponent<MeshRenderer>(); mesh && mesh->art.empty())
        mesh->art = itemIcon;
}

void Item::SetPrice(float n_price, float /*discount*/) {
    price = isEasterEgg ? 0.0f : std::max(n_price, 0.0f);
    // A product that carries its own tag shows what it costs now, never the discount colour.
    if (PriceTag* tag = gameObject().GetComponentInChildren<PriceTag>(true)) tag->SetPrice(price, 1.0f);
}

} // namespace aisle
