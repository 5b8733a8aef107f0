#include "core/touch.h"

#include <gtest/gtest.h>

namespace aisle {
namespace {

// The shopper's threshold is 5 % of the screen width: 54 px on a 1080 px
// screen, 0.05 px on a 1 px one; the world map's is 0.
TEST(ClassifySwipe, ThresholdsAndDirections) {
    struct Case {
        glm::vec3 delta;
        float threshold;
        TOUCH expected;
    };
    const Case cases[] = {
        {{-55, 0, 0}, 54, TOUCH::LEFT},       {{-54, 0, 0}, 54, TOUCH::EMPTY}, // strictly beyond
        {{55, 0, 0}, 54, TOUCH::RIGHT},       {{54, 0, 0}, 54, TOUCH::EMPTY},
        {{0, -55, 0}, 54, TOUCH::BACKWARD},   {{0, 55, 0}, 54, TOUCH::FORWARD},
        {{0, 54, 0}, 54, TOUCH::EMPTY},       {{-65, -65, 0}, 54, TOUCH::LEFT},     // horizontal first
        {{65, 300, 0}, 54, TOUCH::RIGHT},     {{40, -200, 0}, 54, TOUCH::BACKWARD}, // axes apart, not length
        {{50, 50, 0}, 54, TOUCH::EMPTY},      {{1, 0, 0}, 0.05f, TOUCH::RIGHT},
        {{0, -1, 0}, 0.05f, TOUCH::BACKWARD}, {{0, 0, 0}, 0.05f, TOUCH::EMPTY},
        {{-1, 0, 0}, 0, TOUCH::LEFT},         {{0, 1, 0}, 0, TOUCH::FORWARD},
        {{0, 0, 0}, 0, TOUCH::EMPTY},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ClassifySwipe(c.delta, c.threshold), c.expected)
            << c.delta.x << "," << c.delta.y << " over " << c.threshold;
    }
}

} // namespace
} // namespace aisle
