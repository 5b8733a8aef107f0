#pragma once
// A rack of different products shown one behind the other in a line per
// shelf, flipped through by swipes. Every shelf shows the whole line; the
// discount shelf's products draw their own prices, some of them free. Only
// the first product that is not an egg is offered to the shopping list; the
// inherited `item` is not needed.
//   { "template": "RackClosing", "position": [5, 0, 6], "components": [
//       { "type": "RackClosing", "items": ["chips", "nuts", "crackers", "egg_crown"] } ] }
#include "store/floor/rack.h"

#include <string_view>
#include <vector>

namespace aisle {

class RackClosing : public Rack {
  public:
    static constexpr std::string_view kTypeName = "RackClosing";
    template <class F> static void Reflect(F& f) {
        Rack::Reflect(f);
        f.data("items", &RackClosing::items);
    }

    // Fills the shelves if the rack stands before the end of the open aisle and has products.
    void Start() override;
    void GenerateItems() override;

    // The products of the line that a visit shows: every non-egg, and the
    // eggs not found yet from level 2 on.
    void BuildLine(std::vector<Ref<Item>>& line) const;

    // ---- scene data ----
    std::vector<Ref<Item>> items; // catalogue products, in line order
};

} // namespace aisle
