/*
 * Measures the shelf's box collider once, then clones the decoration template into a grid of
 * rowCount by lineCount children. Without a collider both sizes keep their initial 0, so the
 * copies all land on offsetPosition.
 */
#include "store/floor/shelf.h"

#include "platform/log.h"
#include "platform/physics.h"
#include "platform/scene.h"

namespace aisle {

void Shelf::Start() {
    if (const auto* box = gameObject().GetComponent<BoxCollider>()) {
        width = box->size().z;
        depth = box->size().x;
    } else {
        Debug::LogWarning("Shelf " + gameObject().Path() + " has no box collider");
    }
    if (rowCount <= 0 || lineCount <= 0) return;
    if (items.empty()) {
        Debug::LogWarning("Shelf " + gameObject().Path() + " has no decoration to place");
        return;
    }
    Transform& self = transform();
    for (int i = 0; i < rowCount; ++i) {
        for (int j = 0; j < lineCount; ++j) {
            GameObject* copy = Scene::Instantiate(items, &self);
            if (!copy) return; // the missing template is already logged
            // Lines step back from x = depth toward 0, rows run along z centred on the pivot. With
            // depth 0.6 and two lines, x is 0.45, then 0.15.
            copy->transform().SetLocalPosition(
                {depth + offsetPosition.x - depth / lineCount * (j + 0.5f), offsetPosition.y,
                 -width / 2 + offsetPosition.z + width / rowCount * (i + 0.5f)});
        }
    }
}

} // namespace aisle
