/*
 * Moves an object in a straight line to one of two points each fixed step, and swaps the target on
 * arrival.
 */
#include "bench_mover.h"

#include "platform/object.h"
#include "platform/time.h"
#include "platform/type_registration.h"

#include <glm/geometric.hpp>

namespace aisle::bench {

[[maybe_unused]] static const auto& kBenchMoverType = RegisterType<BenchMover>();

void BenchMover::FixedUpdate() {
    Transform& t = transform();
    const glm::vec3 target = towardB ? pointB : pointA;
    const glm::vec3 position = t.position();
    const glm::vec3 way = target - position;
    const float distance = glm::length(way);
    const float step = speed * Time::deltaTime();
    // Also catches a zero distance when the step is not negative, so the division below is not
    // reached with zero.
    if (distance <= step) {
        t.SetPosition(target); // lands exactly, then turns back
        towardB = !towardB;
    } else {
        t.SetPosition(position + way * (step / distance));
    }
}

} // namespace aisle::bench
