#pragma once
// Hides its object (and everything under it) until the player reaches a level.
#include "platform/reflect.h"

#include <cstdint>
#include <string_view>

namespace aisle {

class LevelChecker : public Component {
  public:
    static constexpr std::string_view kTypeName = "LevelChecker";
    template <class F> static void Reflect(F& f) { f.data("level", &LevelChecker::level); }

    // The player level from which the object is shown.
    int32_t level = 0;

    void Start() override;
};

} // namespace aisle
