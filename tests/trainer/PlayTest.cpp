/*
 * Plays levels of the trainer through the fixture and checks what reaches the player's counters,
 * the state machine and the host's event list. A test opens a settings record built from short
 * levels, starts play with a tap, lets frames run until a condition holds and then compares
 * counts. Events are read as a stream, so a test first drains those of the start with TakeEvents
 * and compares what comes afterwards. The tutorial tests share a derived fixture that opens one
 * scripted level and dismisses its prompts. There the script's place is a static of
 * TutorialManager, which the fixture's constructor resets between tests.
 */
#include "engine/device/DeviceState.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "tests/trainer/TrainerTest.h"
#include "trainer/droid/TrainerDroid.h"
#include "trainer/effects/BlastShield.h"
#include "trainer/game/BladeStates.h"
#include "trainer/game/LevelStates.h"
#include "trainer/levels/DifficultyLevel.h"
#include "trainer/levels/DifficultyManager.h"
#include "trainer/player/BlockCalculator.h"
#include "trainer/player/Player.h"
#include "trainer/tutorial/TutorialManager.h"

using namespace Vantel;
using namespace KavrenTrainer;
using namespace testing;

namespace Testing {
namespace {

using Play = TrainerTest;

TEST_F(Play, ABlockTakesTheRightSideAndTheDroidInView) {
    Open(Settings({Level(1, 2)}));
    BlockCalculator& rule = *game->player->blockCalculator;
    using enum SABER_POSITION;
    // Level sets saberAngle to 30, so 20 and 340, which is -20, stay in the middle while -31 is
    // just past it. A roll of 200 equals -160 and therefore counts as right.
    for (const auto& [roll, side] : {std::pair{45.0f, LEFT}, {200, RIGHT}, {20, MIDDLE}, {340, MIDDLE}, {-31, RIGHT}}) {
        FaceDroid(roll);
        Step(2);
        EXPECT_EQ(rule.SaberPosition(), side) << roll;
    }

    // Turns 120 degrees aside but keeps a chosen roll, so that the guarded side stays left while
    // the droid is out of view.
    const auto lookAway = [&](float roll, int frames) {
        DeviceState::Current().Hold(FromEuler({0, 120, roll}));
        Step(frames);
    };
    FaceDroid(45);
    Step(3);
    // Notes whether the droid is in view at this moment, as when a shot is fired. CheckBlock is
    // then asked about the same shot under several poses.
    rule.SetWasLookingAtDroid();
    EXPECT_TRUE(rule.CheckBlock(SHOT_POSITION::LEFT));
    EXPECT_FALSE(rule.CheckBlock(SHOT_POSITION::RIGHT));
    // Three frames in one pose let the turn itself die down, otherwise it could pass for the swing
    // that the next check makes with its single frame from 45 to 50.
    lookAway(45, 3);
    EXPECT_FALSE(rule.CheckBlock(SHOT_POSITION::LEFT)) << "Still, and turned away";
    lookAway(50, 1);
    EXPECT_TRUE(rule.CheckBlock(SHOT_POSITION::LEFT)) << "A swing makes up for that";

    // The phone still points away here, so this shot counts as fired from out of view, and facing
    // the droid afterwards does not help.
    rule.SetWasLookingAtDroid();
    FaceDroid(45);
    Step(3);
    EXPECT_FALSE(rule.CheckBlock(SHOT_POSITION::LEFT)) << "Fired from out of view";
}

TEST_F(Play, ALevelIsItsPatternsAndAPromptWithoutATextDoesNotHoldItUp) {
    // Shots are patterns times shots per pattern. A length of 2.5 gives two shots, so 3 patterns
    // make 6; 2 patterns of 1 make 2; the last entry keeps Level's defaults of 1 pattern of 2.
    const std::vector<std::pair<std::string, int>> shotsBySettings{
        {R"("attackCount": 3, "patternLength": {"min": 2.5, "max": 2.5})", 6},
        {R"("attackCount": 2, "patternLength": {"min": 1, "max": 1})", 2},
        {R"("chanceOfMovementBetweenShots": 1, "introPrompt": "NO_SUCH_TEXT")", 2}};
    std::vector<std::string> levels;
    for (const auto& [settings, shots] : shotsBySettings)
        levels.push_back(Level(2, static_cast<int>(levels.size()) + 1, settings));
    Open(Settings(levels));

    int level = 1;
    for (const auto& [settings, shots] : shotsBySettings) {
        game->SetDifficulty(2, level++, true);
        Step(3);
        TapWhenShown("Play");
        ASSERT_TRUE(RunUntil([&] { return IsIn<EndState>(); })) << settings;
        EXPECT_EQ(game->player->totalShots, shots) << settings;
    }
    // One entry for the whole run: the missing text is reported, and the level that asks for it
    // has still reached its end above.
    EXPECT_EQ(TakeLogged(LogLevel::Error, "NO_SUCH_TEXT"), 1);
}

TEST_F(Play, APauseDropsThePatternOnceAndIsIgnoredWhenTheLevelIsEnding) {
    Open(Settings({Level(1, 2, R"("attackCount": 2, "blastShield": 0.7)")}));
    Tap("Play");
    ASSERT_TRUE(RunUntil([&] { return game->player->totalShots == 1; }));
    EXPECT_FLOAT_EQ(Find<MeshRenderer>("Visor")->GetMaterial()->GetColor().a, 0.7f);
    TakeEvents();
    // Losing focus pauses the game, and the Back that follows meets a pause already under way. The
    // two together must give one GAME_PAUSE and must not leave the game.
    DeviceState::Current().SetFocus(false);
    Step();
    Back();
    TapWhenShown("Resume");

    ASSERT_TRUE(RunUntil([&] { return IsIn<EndTransitionState>(); }));
    Step(5);
    // This press falls into the ending of the level, so no second GAME_PAUSE may appear in the
    // list.
    Back();
    RunFor(3);
    EXPECT_THAT(TakeEvents(), ElementsAre("GAME_PAUSE", "GAME_UNPAUSE", "PROGRESS_SAVE", "PROGRESS_SAVE", "GAME_END"));
    // Undisturbed, 2 patterns of 2 would give 4 shots. The pause after the first shot drops the
    // other one of that pattern, and the second pattern adds 2, which makes 3.
    EXPECT_EQ(game->player->totalShots, 3);
    EXPECT_NEAR(Find<Transform>("Visor")->LocalEulerAngles().x, 280, 0.01);
}

TEST_F(Play, APauseIsSeenAtOnceAndFocusLostWhileTheBladeComesInPausesToo) {
    Open(Settings({Level(1, 2)}));
    Tap("Play");
    TakeEvents();
    const auto loseFocusAfter = [&](float seconds) {
        RunFor(seconds);
        DeviceState::Current().SetFocus(false);
        // A single frame is all the game gets to notice the loss of focus, so a pause that waited
        // for the blade would fail here.
        Step();
        EXPECT_TRUE(IsIn<PauseState>()) << seconds;
        DeviceState::Current().SetFocus(true);
        TapWhenShown("Resume");
    };
    // The first call falls half a second after the start of play, the second half a second after
    // resuming, so both ways into play are covered.
    loseFocusAfter(0.5f);
    loseFocusAfter(0.5f);

    TapWhenShown("Pause");
    EXPECT_FALSE(Shows("Pause")) << "The HUD goes at once, while the blade is put away";
    EXPECT_TRUE(RunUntil([] { return Shows("Resume"); }));
    EXPECT_THAT(TakeEvents(), ElementsAre("GAME_PAUSE", "GAME_UNPAUSE", "GAME_PAUSE", "GAME_UNPAUSE", "GAME_PAUSE"));
}

TEST_F(Play, TheBackKeyPausesOverTheLevelsPromptWhichComesAgainOnResuming) {
    Open(Settings({Level(1, 2, R"("introPrompt": "START_WELCOME")")}));
    TakeEvents();
    Tap("Play");
    ASSERT_TRUE(RunUntil([&] { return Shows("Dismiss"); }));
    EXPECT_FALSE(Shows("Pause")) << "The prompt stands before the game's own controls";
    Back();
    TapWhenShown("Resume");
    // The prompt has to be dismissed although it was already on screen before the pause: resuming
    // starts it afresh, and the Pause control appears after that.
    TapWhenShown("Dismiss");
    ASSERT_TRUE(RunUntil([&] { return Shows("Pause"); }));
    EXPECT_TRUE(IsIn<PlayState>());
    EXPECT_THAT(TakeEvents(), ElementsAre("GAME_PLAY_SELECT", "GAME_PAUSE", "GAME_UNPAUSE"));
}

TEST_F(Play, TheLastShippedLevelOfEachPhaseCanBeWon) {
    // Empty settings with debug on make the game use its own bundled levels, and since no theme is
    // given the side must be chosen by a tap first.
    Open("{}", true);
    Tap("Kavren");
    for (int phase = 1; phase <= 4; ++phase) {
        game->SetDifficulty(phase, 4, true);
        Step(3);
        TapWhenShown("Play");
        PlayWell();
        EXPECT_GE(game->player->Stars(), 4)
            << "Phase " << phase << ": " << game->player->blocksMade << " of " << game->player->totalShots;
    }
    EXPECT_THAT(LastMessage("GAME_END"), HasSubstr(R"("game_complete_status":"complete")"));
}

class Tutorial : public TrainerTest {
protected:
    void Begin(std::string_view settings) {
        // The settings must hold at least one member, because an empty string would leave a
        // trailing comma, which JSON does not allow.
        Open(Settings({Level(1, 1, fmt::format(R"("isTutorial": true, {})", settings))}));
        Tap("Play");
    }

    /// Dismisses the prompts, with the phone held still.
    bool SitThrough(const std::function<bool()>& until) {
        return RunUntil(
            [&] {
                // The prompt's own flag is tested first, which spares listing all controls in
                // frames without a prompt.
                if (Find<SceneObject>("Prompt")->ActiveSelf() && Shows("Dismiss")) Tap("Dismiss");
                return until();
            },
            200);
    }
};

TEST_F(Tutorial, APauseKeepsTheCountsAndRepeatsOnlyTheInterruptedShot) {
    // A quarter of the fixture's usual 0.2, so that a laser stays in flight long enough to be
    // interrupted.
    Begin(R"("patternVisual": true, "laserSpeed": 0.05)");
    // A reference, not a copy, so the conditions below see the counts change while frames run.
    const PersistentPlayerData& counts = game->tutorialManager->persistentPlayerData;

    // Once just after a shot has been counted, and once with a shot in flight.
    ASSERT_TRUE(SitThrough([&] { return counts.shotsTaken == 2; }));
    Back();
    TapWhenShown("Resume");
    // The pause came right after the second shot was counted. That shot is to be repeated, so its
    // count is taken back from 2 to 1.
    EXPECT_EQ(counts.shotsTaken, 1);
    ASSERT_TRUE(SitThrough([&] {
        return counts.shotsTaken == 3 && Scenes::FindObject("Laser") && TutorialManager::currentCommandIndex == 20;
    }));
    Back();
    TapWhenShown("Resume");
    // The interrupted shot was still flying and had not been counted, so there is nothing to take
    // back.
    EXPECT_EQ(counts.shotsTaken, 3);

    ASSERT_TRUE(SitThrough([&] { return IsIn<EndState>(); }));
    // Eight is also the total of the test that leaves and reopens the module, so neither pause has
    // added or lost a shot.
    EXPECT_EQ(game->player->totalShots, 8);
    EXPECT_EQ(game->player->blocksMade, 2) << "The first two shots cannot be missed";
    Step(4);
    EXPECT_TRUE(Shows("Restart"));
}

TEST_F(Tutorial, TheCountsOutlastTheModuleAsTheScriptsPlaceDoes) {
    Begin(R"("patternVisual": true)");
    ASSERT_TRUE(SitThrough([] { return TutorialManager::currentCommandIndex == 44; })) << "After the last shot";
    Back();
    ASSERT_TRUE(RunUntil([] { return Shows("Resume"); }));
    // Back on the pause screen leaves the module. The game handle turning empty tells that its
    // object is gone, and a new one is opened after that.
    Back();
    ASSERT_TRUE(RunUntil([&] { return !game; }));
    Step(10);

    Begin(R"("patternVisual": true)");
    ASSERT_TRUE(SitThrough([&] { return IsIn<EndState>(); }));
    // The second run continues behind the last shot, so a total of 8 can only come from counts
    // kept from the first run.
    EXPECT_EQ(game->player->totalShots, 8);
    EXPECT_EQ(game->player->blocksMade, 2);
}

TEST_F(Tutorial, UnlitLampsAndShotsThatNeverArriveDoNotStallIt) {
    Begin(R"("shotVisual": false)");
    game->difficulty->current()->laserSpeed = 0; // as the tuning panel may leave it
    ASSERT_TRUE(SitThrough([&] { return IsIn<EndState>(); }));
    EXPECT_THAT(TakeEvents(), Contains("TUTORIAL_END"));
    // A laser of speed 0 does not arrive and so is not counted, yet the script must go on to its
    // end without it.
    EXPECT_EQ(game->player->totalShots, 0);
}

TEST_F(Tutorial, ALevelWithoutAScriptLeadsToTheLevelList) {
    // Members given here are applied after Level's own, so this turns level 1 into level 2. The
    // script is looked up from zero, hence index 1 in the message.
    Begin(R"("level": 2)");
    EXPECT_TRUE(RunUntil([] { return Shows("Level_1_2"); }));
    EXPECT_EQ(TakeLogged(LogLevel::Error, "No tutorial commands exist at index 1"), 1);
}

} // namespace
} // namespace Testing
