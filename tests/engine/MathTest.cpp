/*
 * Fixes the conventions of the math helpers: angles in degrees, a left-handed space, and defined
 * results for degenerate input.
 */
#include <gtest/gtest.h>

#include "engine/math/Quaternion.h"

using namespace Vantel;

namespace {

TEST(MathTest, EulerAnglesReadBackInOneTurn) {
    const std::pair<Vec3, Vec3> cases[] = {
        {{10, 20, 30}, {10, 20, 30}},  {{-10, -90, -45}, {350, 270, 315}}, {{0, 360, 0}, {0, 0, 0}},
        {{120, 0, 0}, {60, 180, 180}}, {{90, 40, 10}, {90, 30, 0}},
    };
    for (const auto& [given, read] : cases)
        EXPECT_NEAR(glm::distance(EulerAngles(FromEuler(given)), read), 0, 0.02) << given.x;
}

TEST(MathTest, SpaceIsLeftHanded) {
    EXPECT_NEAR(glm::distance(FromEuler({0, 90, 0}) * Axis::Forward, Axis::Right), 0, 1e-5);
    EXPECT_NEAR(glm::distance(FromEuler({90, 0, 0}) * Axis::Forward, -Axis::Up), 0, 1e-5);
    EXPECT_NEAR(Angle(LookRotation({1, 0, 0}), FromEuler({0, 90, 0})), 0, 1e-3);
    EXPECT_NEAR(Angle(LookRotation({0, -1, 0}), FromEuler({90, 0, 0})), 0, 1e-3);
}

TEST(MathTest, DegenerateInputGivesDefinedResults) {
    EXPECT_EQ(Normalized(Vec3{}), Vec3{});
    EXPECT_EQ(LookRotation({}), Quat{});
    // Halves go to the even neighbour, and numbers too large for an int stop at its limit.
    EXPECT_EQ(RoundToInt(2.5), 2);
    EXPECT_EQ(RoundToInt(NAN), 0);
    EXPECT_EQ(FloorToInt(1e30), INT32_MAX);
    // Adding 360 to so small a negative number rounds to 360 in a float, which lies outside the
    // range and has to become 0.
    EXPECT_EQ(Repeat(-1e-9f, 360), 0);
}

} // namespace
