/*
 * Looks the operation up by name in the table of the menu's own type and calls it on the live
 * object, so nothing here is bound to a particular operation.
 */
#include "store/floor/menu_call.h"

#include "core/game.h"
#include "core/registry.h"
#include "platform/log.h"
#include "ui/master_ui.h"

#include <string>

namespace aisle {

void CallStoreMenu(std::string_view method, const Json& argument) {
    if (!IsPresent(Game::masterUI)) return;
    MasterUI* menu = Game::masterUI.get();
    const TypeInfo& type = menu->type();
    const MethodDesc* desc = type.fields.FindMethod(method);
    if (!desc) {
        Debug::LogWarning("MasterUI has no " + std::string(method) + "!");
        return;
    }
    desc->call(type.self(menu), argument);
}

} // namespace aisle
