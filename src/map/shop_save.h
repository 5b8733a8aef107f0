#pragma once
// The saved state of one shop entrance of the world map, kept by MapProgress.
#include <cstdint>
#include <string>

namespace aisle {

struct ShopSave {
    template <class F> static void Reflect(F& f) {
        f.data("levelName", &ShopSave::levelName)
            .data("playCount", &ShopSave::playCount)
            .data("exp", &ShopSave::exp)
            .data("level", &ShopSave::level);
    }

    std::string levelName; // the store scene behind the entrance; the record's key
    int32_t playCount = 0; // store runs played there
    int32_t exp = 0;       // experience within the current shop level; may reach 100 or more
    int32_t level = 1;     // the shop level, from 1
};

} // namespace aisle
