#include "wardrobe/register_types.h"

#include "core/core_hooks.h"
#include "core/game_play.h"
#include "platform/type_registration.h"
#include "store/floor/item.h"
#include "wardrobe/battle_panel.h"
#include "wardrobe/easter_eggs.h"

namespace aisle {

void RegisterWardrobeTypes() {
    RegisterType<EasterEggs>();

    RegisterStaticHolder("EasterEggs",
                         [](StaticHolderFields& f) { f.field("unlockedEggs", &EasterEggs::unlockedEggs); });
    RegisterStaticHolder("BattlePanel", [](StaticHolderFields& f) { f.field("isUse", &BattlePanel::isUse); });

    // The shopper's tap (store/shopper) sits below the wardrobe and hands a
    // found egg over through the core.
    WardrobeHooks::Get().foundEgg = [](Item& egg) { GamePlay::easterEggs->FoundEgg(egg); };
}

} // namespace aisle
