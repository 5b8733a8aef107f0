#pragma once
// The boot scene's only component: runs the one-time start of the process and,
// a few fixed steps later, leaves for the first store or the world map.
#include "platform/reflect.h"

#include <cstdint>
#include <string_view>

namespace aisle {

class InitPlay : public Component {
  public:
    static constexpr std::string_view kTypeName = "InitPlay";
    template <class F> static void Reflect(F& f) {
        f.state("isLoaded", &InitPlay::isLoaded).state("frameCount", &InitPlay::frameCount);
    }

    // The number of fixed steps to let pass before the first scene change.
    static constexpr int32_t kStepsBeforeLoad = 2;

    void Start() override;
    void FixedUpdate() override;

  private:
    bool isLoaded = false;
    int32_t frameCount = 0; // fixed steps passed so far
};

} // namespace aisle
