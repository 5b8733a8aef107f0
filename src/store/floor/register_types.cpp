/*
 * Registers the floor's component types, the static fields that no single component owns, and the
 * hook that gives the core the store's index. The hook's lambda reads GamePlay::categoryPath when
 * it is called, not when it is registered, so this can run before a store exists.
 */
#include "store/floor/register_types.h"

#include "core/core_hooks.h"
#include "core/game_play.h"
#include "platform/camera.h"
#include "platform/type_registration.h"
#include "platform/ui/button_codec.h"
#include "store/floor/cart_bounce.h"
#include "store/floor/cashier.h"
#include "store/floor/category_path.h"
#include "store/floor/checkout.h"
#include "store/floor/doors.h"
#include "store/floor/effect_burst.h"
#include "store/floor/fail_ui.h"
#include "store/floor/hand.h"
#include "store/floor/item.h"
#include "store/floor/item_catcher.h"
#include "store/floor/item_roller.h"
#include "store/floor/item_vault.h"
#include "store/floor/npc.h"
#include "store/floor/pay_terminal.h"
#include "store/floor/policeman.h"
#include "store/floor/price_tag.h"
#include "store/floor/rack.h"
#include "store/floor/rack_button.h"
#include "store/floor/rack_closing.h"
#include "store/floor/rack_holder.h"
#include "store/floor/return_popup.h"
#include "store/floor/shelf.h"
#include "store/floor/shelf_short.h"
#include "store/floor/stealing_hand.h"
#include "store/floor/stealing_npc.h"
#include "store/floor/undo_buy.h"

namespace aisle {

void RegisterStoreFloorTypes() {
    // Types such as Rack carry their scene name in kTypeName and their fields in Reflect, so the
    // type alone is passed. PathWalker has no entry because it is abstract; its concrete walkers,
    // NPC and Policeman, are registered instead.
    RegisterType<CartBounce>();
    RegisterType<Cashier>();
    RegisterType<CategoryPath>();
    RegisterType<Checkout>();
    RegisterType<Doors>();
    RegisterType<FailUI>();
    RegisterType<Hand>();
    RegisterType<Item>();
    RegisterType<ItemCatcher>();
    RegisterType<ItemRoller>();
    RegisterType<ItemVault>();
    RegisterType<NPC>();
    RegisterType<PayTerminal>();
    RegisterType<Policeman>();
    RegisterType<PriceTag>();
    RegisterType<EffectBurst>();
    RegisterType<Rack>();
    RegisterType<RackButton>();
    RegisterType<RackClosing>();
    RegisterType<RackHolder>();
    RegisterType<ReturnPopup>();
    RegisterType<Shelf>();
    RegisterType<ShelfShort>();
    RegisterType<StealingHand>();
    RegisterType<StealingNPC>();
    RegisterType<UndoBuy>();

    // These values describe the last purchase as a whole rather than one component, so they are
    // listed under a holder name.
    RegisterStaticHolder("UndoBuy", [](StaticHolderFields& f) {
        f.entry("lastItem", &UndoBuy::lastItem)
            .entry("lastParent", &UndoBuy::lastParent)
            .field("lastPosition", &UndoBuy::lastPosition);
    });
    // Registered apart from the popup's own fields because the state decides how the next opening
    // behaves.
    RegisterStaticHolder("ReturnPopup", [](StaticHolderFields& f) { f.field("state", &ReturnPopup::state); });
    // One seed serves all shoppers, so it is listed once here and not in NPC::Reflect, which
    // covers each shopper's fields.
    RegisterStaticHolder("NPC", [](StaticHolderFields& f) { f.field("lookSeed", &NPC::lookSeed); });

    // The core's store upgrade (GamePlay::UpgradeShop) needs the store's index
    // and cannot name the floor.
    StoreHooks::Get().levelId = [] { return GamePlay::categoryPath->LevelID; };
}

} // namespace aisle
