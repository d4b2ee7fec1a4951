/*
 * Runs tweens on scene objects and reads the result from the transform or from counts kept by
 * callbacks. Starting a tween only sets it up; RunFor then moves it along frame by frame.
 */
#include "engine/tween/Tween.h"
#include "tests/support/EngineTest.h"

using namespace Vantel;

namespace {

using TweenTest = Testing::EngineTest;

TEST_F(TweenTest, MovesOnlyTheGivenAxesAndALaterTweenTakesOverAfterItsDelay) {
    Transform& transform = Make("Transform: {position: [1, 2, 3]}")->GetTransform();
    int completions = 0;
    // Linear over the default second, y has gone from 2 to 7 when the other tween takes over at
    // 0.5 s. The first never completes, so the count is 1 and not 11; z is given by neither and
    // stays 3.
    Tween::MoveTo(transform, {.y = 12}, {.ease = Ease::Linear, .onComplete = [&] { completions += 10; }});
    Tween::MoveTo(transform, {.x = 5}, {.delay = 0.5f, .onComplete = [&] { ++completions; }});
    RunFor(2);
    EXPECT_NEAR(glm::distance(transform.Position(), {5, 7, 3}), 0, 0.2);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, AFromTweenJumpsAtOnceAndTurnsBackTheShortWay) {
    Transform& transform = Make("Transform: {rotation: [0, 10, 0]}")->GetTransform();
    // From 340 to 10 the short way is 30 degrees up through 0, so halfway stands at 355. The long
    // way would pass 175.
    Tween::RotateFrom(transform, {.y = 340}, {.ease = Ease::Linear});
    EXPECT_NEAR(transform.EulerAngles().y, 340, 0.01);
    RunFor(0.5f);
    EXPECT_NEAR(transform.EulerAngles().y, 355, 0.01);
}

TEST_F(TweenTest, ACallbackMayStopAndStartTweensAndALoopEndsWithItsObject) {
    const Handle<SceneObject> object = Make("name: Light");
    int rounds = 0;
    Tween::Value(*object, 0.0f, 1.0f, {.onComplete = [] { FAIL(); }}, [&](float) {
        // Stops the very tween that is calling, so its onComplete must never run.
        Tween::Stop(*object);
        Tween::Progress(*object, {.seconds = 0.09f, .loop = true, .onComplete = [&] { ++rounds; }}, [](float) {});
    });
    RunFor(1.05f);
    object->Destroy();
    RunFor(1);
    // At 60 frames a second a round of 0.09 s ends on its sixth frame, after 0.1 s, so 1.05 s hold
    // ten. The second after Destroy adds none.
    EXPECT_EQ(rounds, 10);
}

} // namespace
