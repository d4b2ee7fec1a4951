/*
 * Checks the motion of a droid that circles on an arc, and of objects that rotate around or look
 * at others. Angles are in degrees, and time is simulated by stepping frames, so positions partway
 * through a move can be compared with worked values.
 */
#include "shell/props/RotateAround.h"
#include "shell/props/TrainingDroidMovementController.h"
#include "tests/support/EngineTest.h"

using namespace Vantel;
using namespace Pelmar;

namespace {

class PropsTest : public Testing::EngineTest {
public:
    Handle<TrainingDroidMovementController> droid =
        Make("{Pelmar.TrainingDroidMovementController: {_droid: Droid}, children: [{name: Droid}]}")
            ->GetComponent<TrainingDroidMovementController>();
};

TEST_F(PropsTest, TheDroidCentresAndThenDriftsSmoothlyAboutThatPose) {
    droid->SetState(TrainingDroidState::Center);
    RunFor(0.7f);
    EXPECT_EQ(droid->State(), TrainingDroidState::None);
    EXPECT_NEAR(droid->GetRotation(), 90, 0.01);
    EXPECT_FLOAT_EQ(droid->GetDistance(), 1.5f);

    droid->SetState(TrainingDroidState::Idle);
    Step();
    float furthest = 0;
    for (int frame = 0; frame < 1200; ++frame) {
        const float before = droid->GetRotation();
        Step();
        // The limit of 0.6 degrees for one frame catches jumps, while the bounds after the loop
        // demand a visible drift that stays near 90.
        ASSERT_NEAR(droid->GetRotation(), before, 0.6);
        furthest = std::max(furthest, std::abs(droid->GetRotation() - 90));
    }
    EXPECT_GT(furthest, 2);
    EXPECT_LT(furthest, 20);
}

TEST_F(PropsTest, ARandomRotationIsAFairStepAwayOrElseAnywhereInTheArc) {
    for (int draw = 0; draw < 200; ++draw) {
        droid->SetRotation(90);
        // The step is 20 to 50 degrees to either side, so 90 leads to 40 to 70 or 110 to 140. From
        // 250 no such step lands in the arc, and the draw falls anywhere from 40 to 140.
        EXPECT_NEAR(std::abs(droid->GetRandomRotation() - 90), 35, 15.01);
        droid->SetRotation(250);
        EXPECT_NEAR(droid->GetRandomRotation(), 90, 50);
    }
}

TEST_F(PropsTest, AMoveGoesTheLongWayRoundAndThenIdles) {
    droid->SetRotation(350);
    droid->Move(40, 1, 1, true);
    RunFor(0.5f);
    // The long way from 350 down to 40 is 310 degrees, so halfway is 350 - 155 = 195. The short
    // way through 0 would be at 15 by then.
    EXPECT_NEAR(droid->GetRotation(), 195, 8);
    RunFor(0.6f);
    EXPECT_EQ(droid->State(), TrainingDroidState::Idle);
}

TEST_F(PropsTest, ATrackerFollowsItsTargetRoundAndIgnoresABadIndex) {
    Make(R"(
        Pelmar.RotateAround: {a: Moon, b: ., RotationVec: [0, 90, 0]}
        children:
          - {name: Moon, Transform: {position: [0, 0, 2]}}
          - {name: Eye, Pelmar.TrackTarget: {_track: true, _lookAtTargets: [Moon]}}
          - {name: Blind, Pelmar.TrackTarget: {_track: true, _trackTarget: 1, _lookAtTargets: [Moon]}})");
    Find<RotateAround>()->ButtonEvt_Rotate();
    Step(2);
    // The moon moves from straight ahead to the side, which turns the eye to 90. Index 1 is past
    // the end of a list of one, so the blind object keeps its rotation.
    EXPECT_NEAR(Find<Transform>("Eye")->EulerAngles().y, 90, 0.01);
    EXPECT_EQ(Find<Transform>("Blind")->EulerAngles().y, 0);
}

} // namespace
