#pragma once
// The component the engine benchmarks fill their scenes with: it walks its
// object back and forth between two points on the fixed step, the straight
// move toward a target that most of the game's walkers use.
#include "platform/component.h"
#include "platform/reflect.h"

#include <glm/vec3.hpp>

namespace aisle::bench {

class BenchMover : public Component {
  public:
    static constexpr std::string_view kTypeName = "BenchMover";
    template <class F> static void Reflect(F& f) {
        f.data("speed", &BenchMover::speed)
            .data("pointA", &BenchMover::pointA)
            .data("pointB", &BenchMover::pointB)
            .state("towardB", &BenchMover::towardB);
    }
    float speed = 2.0f;
    glm::vec3 pointA{0.0f};
    glm::vec3 pointB{0.0f, 0.0f, 5.0f};
    bool towardB = true;

    void FixedUpdate() override;
};

} // namespace aisle::bench
