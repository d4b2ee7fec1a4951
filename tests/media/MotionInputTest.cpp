/*
 * Feeds a simulated device orientation and simulated touches to two input components, and checks
 * what they make of them after a frame. Input is set first and a step follows, since the
 * components react while the engine runs.
 */
#include "engine/device/DeviceState.h"
#include "engine/input/InputFeed.h"
#include "media/input/GestureRecognizer.h"
#include "media/input/Gyro.h"
#include "tests/support/EngineTest.h"

using namespace Vantel;
using namespace Pelmar::Utils;

namespace {

using MotionInput = Testing::EngineTest;

TEST_F(MotionInput, AGyroTurnsItsObjectAsThePhonesCameraTurns) {
    const auto gyro = Make("Pelmar.Utils.Gyro: {}")->GetComponent<Gyro>();
    const Quat held = FromEuler({25, 130, -40});
    DeviceState::Current().Hold(held);
    Step();
    EXPECT_LT(Angle(gyro->GetTransform().Rotation(), held), 0.1f);

    // The same pose is still held, so the change to the inverse comes from the flag alone.
    gyro->IsInverted = true;
    Step();
    EXPECT_LT(Angle(gyro->GetTransform().Rotation(), glm::inverse(held)), 0.1f);
}

TEST_F(MotionInput, OnlyAQuickLongSwipeInACaughtDirectionIsReported) {
    const auto swipes = Make("Pelmar.Utils.GestureRecognizer: {CatchSwipeLeft: true, CatchSwipeUp: true}")
                            ->GetComponent<GestureRecognizer>();
    std::string heard;
    swipes->Evt_SwipedLeft.Add([&] { heard += "left"; });
    swipes->Evt_SwipedRight.Add([&] { heard += "right"; });
    swipes->Evt_SwipedUp.Add([&] { heard += "up"; });
    const Vec2 start{500, 500};
    // Leaves the finger down, so that the caller decides whether the gesture ends in a release or
    // a cancel.
    const auto swipe = [&](Vec2 travel, float seconds) {
        InputFeed::Press(start);
        RunFor(seconds);
        InputFeed::Move(start + travel);
        Step();
    };

    // Travel must exceed 50, so 51 counts and 50 does not, and 0.6 seconds is too slow. A mostly
    // horizontal (200, 90) is not taken for an upward swipe, and the tie (-80, 80) goes to up
    // although left is caught too.
    const std::tuple<Vec2, float, std::string> cases[] = {
        {{-51, 0}, 0.1f, "left"}, {{-50, 0}, 0.1f, ""},    {{-200, 0}, 0.6f, ""},
        {{200, 90}, 0.1f, ""},    {{-80, 80}, 0.1f, "up"},
    };
    for (const auto& [travel, seconds, expected] : cases) {
        swipe(travel, seconds);
        InputFeed::Release();
        Step();
        // Emptying the string for the next case also exposes a swipe reported twice, which would
        // read "leftleft".
        EXPECT_EQ(std::exchange(heard, {}), expected);
    }

    swipe({-200, 0}, 0.1f);
    EXPECT_TRUE(swipes->IsSwiping());
    InputFeed::Cancel();
    Step();
    // A new press without travel must not inherit the swiping state of the cancelled one.
    swipe({0, 0}, 0.1f);
    EXPECT_FALSE(swipes->IsSwiping());
}

} // namespace
