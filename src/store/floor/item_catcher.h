#pragma once
// A trigger volume that drops any product entering it into the cart, e.g.
//   { "type": "ItemCatcher", "vault": "cart" } beside a trigger BoxCollider.
#include "platform/physics.h"
#include "platform/reflect.h"

#include <string_view>

namespace aisle {

class ItemVault;

class ItemCatcher : public Component {
  public:
    static constexpr std::string_view kTypeName = "ItemCatcher";
    template <class F> static void Reflect(F& f) { f.data("vault", &ItemCatcher::vault); }

    void OnTriggerEnter(Collider& other) override;

    // ---- scene data ----
    Ref<ItemVault> vault;
};

} // namespace aisle
