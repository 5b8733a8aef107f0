#pragma once
// MapProgress: the world map's progress (shop records, lock zones, MapData.sav)
// and the game-wide money-changed event. Declared here with what the game core
// reads; the world map work completes the class in place.
#include "map/shop_save.h"
#include "platform/component.h"
#include "platform/event.h"

#include <memory>

namespace aisle {

class MapProgress : public Component {
  public:
    // The record of the shop being played, or none. Shared, because the store
    // scene's result adds to the record in place while the map's list of
    // records may be rebuilt meanwhile.
    static inline std::shared_ptr<ShopSave> playShopSave;
    // Raised by whoever changes the player's money; the money labels and the
    // box shop listen.
    static inline Event<> OnMoneyUpdateEvent;
    // The store run just played was won; the map credits the win when it starts.
    static inline bool isLastShopWin = false;
    static void SetShopWin() { isLastShopWin = true; }
};

} // namespace aisle
