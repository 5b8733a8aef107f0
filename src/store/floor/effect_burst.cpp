/*
 * Takes each direct child's starting offset and scale once, then recomputes both from age every
 * frame, so rounding never builds up and no child moves before Start has filled the list.
 */
#include "store/floor/effect_burst.h"

#include "platform/scene.h"
#include "platform/time.h"
#include "platform/ui/rect_transform.h"

#include <algorithm>

namespace aisle {

void EffectBurst::Start() {
    Transform& root = transform();
    pieces.reserve(static_cast<size_t>(root.childCount()));
    for (int i = 0; i < root.childCount(); ++i) {
        Transform* child = root.GetChild(i);
        if (!child) continue;
        Piece piece;
        piece.transform = child;
        piece.rect = child->gameObject().GetComponent<RectTransform>();
        piece.position = child->localPosition();
        if (piece.rect) piece.anchored = piece.rect->anchoredPosition;
        piece.scale = child->localScale();
        pieces.push_back(piece);
    }
}

void EffectBurst::Update() {
    age += Time::deltaTime();
    // Testing lifetime first also keeps the division below from meeting zero.
    if (lifetime <= 0.0f || age >= lifetime) {
        Scene::Destroy(&gameObject());
        return;
    }
    const float k = std::clamp(age / lifetime, 0.0f, 1.0f);
    // At age 0.3 with lifetime 0.6 and spread 2, k is 0.5: offsets are doubled and scales halved.
    const float out = 1.0f + spread * k;
    for (const Piece& piece : pieces) {
        Transform* t = piece.transform.get();
        // Must come before piece.rect is used, as that raw pointer has no check of its own.
        if (!t) continue;
        if (piece.rect)
            piece.rect->anchoredPosition = piece.anchored * out;
        else
            t->SetLocalPosition(piece.position * out);
        t->SetLocalScale(piece.scale * (1.0f - k));
    }
}

} // namespace aisle
