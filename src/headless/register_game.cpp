/*
 * Runs the registration functions of the engine, the services and the game's libraries in a fixed
 * order, once per process.
 */
#include "headless/register_game.h"

#include "core/register_types.h"
#include "engine/register_types.h"
#include "map/register_types.h"
#include "render/register_types.h"
#include "service/service_host.h"
#include "store/floor/register_types.h"
#include "store/shopper/register_types.h"
#include "ui/bridge/register_types.h"
#include "ui/register_types.h"
#include "wardrobe/register_types.h"

namespace aisle {

void RegisterGame() {
    static bool registered = false;
    if (registered) return;
    // Set before the calls below, so a nested call returns at once instead of registering twice.
    registered = true;

    RegisterEngineTypes();
    RegisterServiceSystems();
    RegisterCoreTypes();
    RegisterBridgeTypes();
    RegisterMapTypes();
    RegisterStoreFloorTypes();
    RegisterStoreShopperTypes();
    RegisterWardrobeTypes();
    RegisterUiTypes();
    RegisterRenderTypes();
}

} // namespace aisle
