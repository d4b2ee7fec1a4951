/*
 * Drives the screens around play: the result, the level list, the guards, the toasts, the loss
 * screen and the debug panel. Most tests skip the shooting and set a result with EndLevelWith,
 * then compare the controls on offer, the texts and the exact JSON sent to the host. Stored
 * progress passed to Settings decides which levels are open and which scores count as best.
 * Effects that take time are given it with RunFor before they are examined.
 */
#include <tuple>

#include "engine/audio/AudioSource.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/controls/Button.h"
#include "engine/device/DeviceState.h"
#include "engine/render/Material.h"
#include "tests/trainer/TrainerTest.h"
#include "trainer/debug/DebugPanel.h"
#include "trainer/effects/BlastShield.h"
#include "trainer/levels/DifficultyLevel.h"
#include "trainer/levels/DifficultyManager.h"
#include "trainer/screens/GuardLights.h"
#include "trainer/screens/UIManager.h"
#include "trainer/widgets/Toast.h"

using namespace Vantel;
using namespace KavrenTrainer;
using namespace testing;

namespace Testing {
namespace {

using Screens = TrainerTest;

TEST_F(Screens, AWorseGameKeepsTheBestScoreAndOffersNoNextLevel) {
    Open(Settings({Level(1, 2), Level(2, 1)}, R"([{"phase":1,"level":2,"starScore":4}])"));
    game->SetDifficulty(1, 2, true);
    // 5 of 9 blocks earn 2 stars, fewer than the stored 4. The message therefore reports a failed
    // game but a completed level, with 4 still the best.
    EndLevelWith(5, 9);
    EXPECT_EQ(LastMessage("GAME_END"),
              R"({"stars_current":4,"level_current":2,"phase_current":1,"theme_select":"light_side",)"
              R"("game_end_status":"failure","level_complete_status":"complete","game_complete_status":"incomplete",)"
              R"("stars_game":2,"stars_best":4,"level_next":1,"phase_next":2,"stars_next":0})");
    // Level 1 of phase 2 exists and is named in the message, but Next is not offered after a
    // failed game.
    EXPECT_THAT(Controls(), UnorderedElementsAre("Quit", "Restart", "Levels"));

    // Counts the stars by their audio sources, which come into view one after another: one by 0.4
    // seconds, and both of the 2 that were won later on.
    const auto starsShown = [] { return Find<SceneObject>("Score")->GetComponentsInChildren<AudioSource>().size(); };
    RunFor(0.4f);
    EXPECT_EQ(starsShown(), 1u);
    RunFor(2);
    EXPECT_EQ(starsShown(), 2u);
}

TEST_F(Screens, NextLeadsOnButNotPastATableThatEndsEarly) {
    Open(Settings({Level(1, 2), Level(2, 1)}));
    // 3 of 5 is enough to pass, so Next leads from level 2 of phase 1 to level 1 of phase 2.
    EndLevelWith(3, 5);
    EXPECT_THAT(TextOf("Message"), HasSubstr("NEXT COMES THE CURRENT"));
    Tap("Next");
    EXPECT_THAT(LastMessage("GAME_CONTINUE"), StartsWith(R"({"level_current":1,"phase_current":2,)"));

    EndLevelWith(5, 5);
    EXPECT_FALSE(Shows("Next"));
    // The table ends here, which the host is told by zeros for the next level, phase and stars.
    EXPECT_THAT(LastMessage("GAME_END"), EndsWith(R"("level_next":0,"phase_next":0,"stars_next":0})"));
}

TEST_F(Screens, DuringPlayTheGuardOfTheGuardedSideLightsUp) {
    Open(Settings({Level(1, 2, R"("attackCount": 3)")}));
    Tap("Play");
    ASSERT_TRUE(RunUntil([] { return Shows("Pause"); }));
    constexpr float dim = GuardLights::Resting;
    constexpr float lit = GuardLights::Guarding;
    // A roll of 10 lies within the saberAngle of 30, so neither side is guarded and both lights
    // rest.
    for (const auto& [roll, left, right] : {std::tuple{45.0f, lit, dim}, {-45, dim, lit}, {10, dim, dim}}) {
        FaceDroid(roll);
        RunFor(0.5f);
        EXPECT_NEAR(Find<CanvasGroup>("LeftGuard")->Alpha(), left, 0.01) << roll;
        EXPECT_NEAR(Find<CanvasGroup>("RightGuard")->Alpha(), right, 0.01) << roll;
    }
}

TEST_F(Screens, TheGamesEndHasAPanoramaAndOneBackPressReachesOneScreen) {
    Open(Settings({Level(4, 1)}));
    EndLevelWith(1, 1);
    const Handle<RectTransform> panorama = Find<RectTransform>("Panorama");
    const auto anchorsAt = [&](float yaw) {
        DeviceState::Current().Hold(FromEuler({20, yaw, 0}));
        Step();
        // Packs the left and right anchor into one value: x is the left edge and y the right edge.
        // At yaw 90 the left edge must sit at 0, at -90 the right one at 1.
        return Vec2{panorama->AnchorMin().x, panorama->AnchorMax().x};
    };
    EXPECT_NEAR(anchorsAt(90).x, 0, 0.001);
    EXPECT_NEAR(anchorsAt(-90).y, 1, 0.001);
    EXPECT_TRUE(Shows("Continue"));
    EXPECT_TRUE(Shows("EndTraining"));

    TakeEvents();
    Back();
    Back();
    // Two presses have to give exactly one quit event.
    EXPECT_THAT(TakeEvents(), ElementsAre("APPLICATION_QUIT"));
}

TEST_F(Screens, ALevelIsOpenWhenTheOneBeforeItInTheListIsPassed) {
    // Given out of order on purpose of the check: by phase and level, 1-3 follows 1-2, whose 2
    // stars fall short of three, so it is locked. 2-1 follows 1-3 with 4 stars and is open,
    // although 1-3 itself is not.
    Open(Settings(
        {Level(2, 1), Level(1, 3), Level(1, 1), Level(1, 2)},
        R"([{"phase":1,"level":1,"starScore":3}, {"phase":1,"level":2,"starScore":2}, {"phase":1,"level":3,"starScore":4}])"));
    Tap("Levels");
    RunFor(0.5f);
    EXPECT_THAT(Controls(), UnorderedElementsAre("Quit", "Level_1_1", "Level_1_2", "Level_1_3_Locked", "Level_2_1"));

    Tap("Level_1_3_Locked");
    Tap("Level_1_3_Locked");
    RunFor(0.5f);
    EXPECT_THAT(TextOf("Notice"), StartsWith("Locked. Win three stars"));
    // This makes 3 seconds since the taps. A queued repeat would still be up then, as the second
    // of two toasts is in the test of their order.
    RunFor(2.5f);
    EXPECT_FALSE(Find<SceneObject>("Toast")->ActiveSelf()) << "A second tap does not queue the notice again";

    Tap("Level_1_1");
    Step(3);
    // The current level is the one being left, 1-2 with its 2 stars, and the next is the one
    // tapped.
    EXPECT_EQ(LastMessage("LEVEL_SELECT"),
              R"({"level_current":2,"phase_current":1,"stars_current":2,)"
              R"("theme_select":"light_side","level_next":1,"phase_next":1,"stars_next":3})");
    EXPECT_EQ(TextOf("Welcome"), "");
}

TEST_F(Screens, TheDebugPanelEditsTheLevelAndGivesTheButtonsBackAsTheyWere) {
    Open(Settings({Level(1, 1), Level(1, 2)}), true);
    Tap("Levels");
    Step(3);
    EXPECT_TRUE(Shows("Level_1_2")) << "Debug mode opens every level";
    // One button is disabled beforehand, so that closing the panel can be told apart from simply
    // enabling every button: this one has to stay off.
    Find<Button>("Level_1_1")->SetInteractable(false);

    const Vec2 toggle{60, 15};
    // Taps a slider in a given row of the panel. Rows are 120 high and counted from the top, while
    // y runs from the bottom of a screen 2160 high, so row 5 is hit at 2160 - 620 = 1540.
    const auto slide = [&](int row, float x) { Tap(Vec2{x, 2160 - (row * 120 + 20)}); };
    Tap(toggle);
    EXPECT_FALSE(Find<Button>("Level_1_2")->Interactable());
    slide(5, 1055);
    slide(4, 690);
    const Shared<DifficultyLevel> level = game->difficulty->current();
    // Level sets both ends to 2, so dragging the minimum further must leave it there and keep the
    // range in order.
    EXPECT_EQ(level->patternLength.min, 2) << "A minimum stops at its maximum";
    EXPECT_NEAR(level->blastShield, 0.5, 0.01);
    EXPECT_TRUE(Find<BlastShield>()->IsActive());

    Find<DebugPanel>()->reset();
    Step();
    EXPECT_FALSE(Find<BlastShield>()->IsActive());
    Tap(toggle);
    Step();
    EXPECT_THAT(Controls(), UnorderedElementsAre("Quit", "Level_1_2"));
}

TEST_F(Screens, TheLossScreenRetriesAndAHeldButtonDimsOnlyItself) {
    Open(Settings({Level(1, 2)}));
    game->ui->LoadScreen(UIManager::UIScreen::LOSS);
    Step(3);
    EXPECT_THAT(TextOf("Message"), Not(IsEmpty()));

    Press({110, 2030});
    EXPECT_FLOAT_EQ(Find<Image>("Icon")->GetMaterial()->GetColor().a, 0.2f);
    EXPECT_FLOAT_EQ(Find<Image>("Card")->GetMaterial()->GetColor().a, 1);
    // The finger leaves the button before it is lifted, which brings the icon back to full alpha
    // and keeps the loss screen up for the Restart below.
    Move({500, 2030});
    Lift();
    EXPECT_FLOAT_EQ(Find<Image>("Icon")->GetMaterial()->GetColor().a, 1);

    TakeEvents();
    Tap("Restart");
    TapWhenShown("Pause");
    EXPECT_THAT(TakeEvents(), ElementsAre("GAME_RESTART", "GAME_PAUSE"));
}

TEST_F(Screens, ToastsAreShownInTurn) {
    Open(Settings({Level(1, 2)}));
    Toast::ShowToast("One");
    Toast::ShowToast("Two");
    // Looks at 1, 3 and 5 seconds: the first toast, the second, then none.
    RunFor(1);
    EXPECT_EQ(TextOf("Notice"), "One");
    RunFor(2);
    EXPECT_EQ(TextOf("Notice"), "Two");
    RunFor(2);
    EXPECT_FALSE(Find<SceneObject>("Toast")->ActiveSelf());
}

} // namespace
} // namespace Testing
