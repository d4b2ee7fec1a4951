/*
 * Compares springs, the integrator under such motion and the easing functions with numbers known
 * beforehand. The springs are checked frame by frame against an exact solution, and the integrator
 * by its result and by how often it asks for an acceleration. Easing needs no engine: a table
 * gives the expected progress of the types at seven inputs. The tolerances are tight, so a change
 * of constants, step size or formula shows up here.
 */
#include <limits>

#include "tests/support/EngineTest.h"
#include "ui/motion/Ease.h"
#include "ui/motion/Spring.h"

namespace {
using namespace Pelmar::Utils;

using Motion = Testing::EngineTest;

TEST_F(Motion, SpringsFollowTheClosedFormOnTheUnscaledClock) {
    // Scaled time stands still from here on, so springs that move at all must be taking the real
    // frame time.
    Vantel::Clock::SetScale(0);
    SpringFloat spring;
    SpringVector3 spatial;
    for (int frame = 1; frame <= 180; ++frame) {
        Step();
        spring.MoveTowards(spring.Position, 1);
        spatial.MoveTowards(spatial.Position, {0, -2, 0});

        // x'' + 6x' + 10x = 10 has the roots -3 ± i.
        const double t = frame * double{FrameTime};
        // This solution starts at place 0 with speed 0, as fresh springs do.
        const double exact = 1 - std::exp(-3 * t) * (std::cos(t) + 3 * std::sin(t));
        ASSERT_NEAR(spring.Position, exact, 1e-5);
        // The equation is linear, so a target of -2 gives the same curve times -2.
        ASSERT_NEAR(spatial.Position.y, -2 * exact, 1e-5);
    }
}

TEST_F(Motion, ATimeIsCutIntoShortStepsAndAnEndlessOneIsRefused) {
    // The counts fit steps of at most 0.01: 0.035 needs 4. For 0.1 it is 11 and not 10, because
    // the float 0.1 is a little more than ten times the float 0.01 and a sliver is left over. Zero
    // and negative times take one step.
    for (const auto& [dt, steps] : {std::pair{0.0f, 1}, {0.01f, 1}, {0.035f, 4}, {0.1f, 11}, {-0.5f, 1}}) {
        float x = 0, v = 1;
        int calls = 0;
        // The comma counts the call and then returns a constant acceleration of 4. The method asks
        // four times a step.
        RungeKutta4::Integrate(x, v, dt, [&](float, float) { return ++calls, 4.0f; });
        EXPECT_EQ(calls, 4 * steps) << dt;
        // With speed 1 and acceleration 4 the place is dt + 4 * dt² / 2, which this method meets
        // exactly but for rounding. For -0.5 that is 0.
        EXPECT_NEAR(x, dt + 2 * dt * dt, 1e-6f);
    }
    // At 0.01 a step, 1e9 seconds would take about 1e11 steps, and the other two have no end to
    // reach.
    for (const float dt : {1e9f, std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()}) {
        float x = 0, v = 0;
        EXPECT_THROW(RungeKutta4::Integrate(x, v, dt, [](float, float) { return 0.0f; }), std::invalid_argument);
    }
}

TEST(Easing, EveryTypeHitsItsValues) {
    using enum Ease::EaseType;
    // 0.5 is where the in-out types pass from their first half to their second.
    constexpr float Progresses[] = {0, 0.2f, 0.45f, 0.5f, 0.8f, 0.95f, 1};
    // The columns follow Progresses. Some rows don't meet 0 or 1 exactly, such as InSine, which
    // ends at 0.9992, and InOutElastic, so these numbers must not be rounded off. The last row is
    // a number past the named types; its empty braces fill the array with zeros, so 0 is expected
    // throughout.
    const std::pair<Ease::EaseType, std::array<float, 7>> table[] = {
        {Portal, {1, 1, 1, 1, 1, 1, 1}},
        {Linear, {0, 0.2f, 0.45f, 0.5f, 0.8f, 0.95f, 1}},
        {InSine, {0, 0.04889f, 0.23936f, 0.29261f, 0.69038f, 0.92079f, 0.9992f}},
        {OutSine, {0, 0.30887f, 0.64918f, 0.70683f, 0.95086f, 0.99686f, 1}},
        {InOutSine, {0, 0.0954f, 0.42143f, 0.4996f, 0.90413f, 0.99373f, 1}},
        {InQuad, {0, 0.04f, 0.2025f, 0.25f, 0.64f, 0.9025f, 1}},
        {OutQuad, {0, 0.36f, 0.6975f, 0.75f, 0.96f, 0.9975f, 1}},
        {InOutQuad, {0, 0.08f, 0.405f, 0.5f, 0.92f, 0.995f, 1}},
        {InCubic, {0, 0.008f, 0.09113f, 0.125f, 0.512f, 0.85737f, 1}},
        {OutCubic, {0, 0.488f, 0.83362f, 0.875f, 0.992f, 0.99987f, 1}},
        {InOutCubic, {0, 0.032f, 0.3645f, 0.5f, 0.968f, 0.9995f, 1}},
        {InQuart, {0, 0.0016f, 0.04101f, 0.0625f, 0.4096f, 0.81451f, 1}},
        {OutOuart, {0, 0.5904f, 0.90849f, 0.9375f, 0.9984f, 0.99999f, 1}},
        {InOutQuart, {0, 0.0128f, 0.32805f, 0.5f, 0.9872f, 0.99995f, 1}},
        {InQuint, {0, 0.00032f, 0.01845f, 0.03125f, 0.32768f, 0.77378f, 1}},
        {OutQuint, {0, 0.67232f, 0.94967f, 0.96875f, 0.99968f, 1, 1}},
        {InOutQuint, {0, 0.00512f, 0.29525f, 0.5f, 0.99488f, 0.99999f, 1}},
        {InExpo, {0, 0.00391f, 0.0221f, 0.03125f, 0.25f, 0.70711f, 1}},
        {OutExpo, {0, 0.75f, 0.95581f, 0.96875f, 0.99609f, 0.99862f, 1}},
        {InOutExpo, {0, 0.00781f, 0.25f, 0.5f, 0.99219f, 0.99902f, 1}},
        {InCirc, {0, 0.0202f, 0.10697f, 0.13397f, 0.4f, 0.68775f, 1}},
        {OutCirc, {0, 0.6f, 0.83516f, 0.86603f, 0.9798f, 0.99875f, 1}},
        {InOutCirc, {0, 0.04174f, 0.28206f, 0.5f, 0.95826f, 0.99749f, 1}},
        {InBack, {0, -0.0464f, -0.09821f, -0.0875f, 0.2944f, 0.78066f, 1}},
        {OutBack, {0, 0.7056f, 1.06504f, 1.0875f, 1.0464f, 1.00391f, 1}},
        {InOutBack, {0, -0.09232f, 0.25961f, 0.5f, 1.09232f, 1.01116f, 1}},
        {InElastic, {0, 0.00391f, -0.01554f, 0.00015f, -0.25f, 0.5006f, 1}},
        {OutElastic, {0, 1.25f, 0.96866f, 0.9999f, 0.99609f, 1.00097f, 1}},
        {InOutElastic, {-0.00049f, -0.00781f, 0.0004f, 0.5f, 1.00781f, 0.99999f, 1.00049f}},
        {InBounce, {0, 0.06f, 0.24984f, 0.23437f, 0.6975f, 0.98109f, 1}},
        {OutBounce, {0, 0.3025f, 0.81891f, 0.76563f, 0.94f, 0.98453f, 1}},
        {InOutBounce, {0, 0.11375f, 0.46219f, 0.5f, 0.88625f, 0.99406f, 1}},
        {Ease::EaseType{32}, {}},
    };
    for (const auto& [type, values] : table) {
        for (std::size_t i = 0; i < values.size(); ++i) {
            EXPECT_NEAR(Ease::GetProgress(Progresses[i], type), values[i], 2e-5f)
                << "type " << static_cast<int>(type) << " at " << Progresses[i];
        }
    }
    // InQuad squares the progress of 2 to 4, and 10 + (20 - 10) * 4 is 50. A clamped progress
    // would have given 20.
    EXPECT_EQ(Ease::GetValue(10, 20, 2, InQuad), 50) << "progress is not clamped";
}

} // namespace
