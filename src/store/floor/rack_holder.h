#pragma once
// The store's list of closing racks, which the shopper's swipes roll.
#include "platform/reflect.h"
#include "store/floor/rack_closing.h"

#include <glm/vec3.hpp>
#include <string_view>
#include <vector>

namespace aisle {

class RackHolder : public Component {
  public:
    static constexpr std::string_view kTypeName = "RackHolder";
    template <class F> static void Reflect(F& f) { f.state("rackClosing", &RackHolder::rackClosing); }

    // Registers as GamePlay::rackHolder.
    void Awake() override;
    // Gathers every closing rack of the scene.
    void Start() override;

    // Rolls the nearest closing rack ahead of `pos` (greater z); nothing if none is ahead.
    void RollClosestRack(const glm::vec3& pos, bool isNext);
    // The rack RollClosestRack would roll, or null.
    RackClosing* FindClosestRack(const glm::vec3& pos) const;

    std::vector<Ref<RackClosing>> rackClosing;
};

} // namespace aisle
