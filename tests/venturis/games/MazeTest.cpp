/*
 * Plays the maze game from one YAML description and checks winning, driving, walls, traps, sound
 * and the debug panel. `Begin` sets up the camera and the content object, starts the game and
 * finds the player. Tests then either put the player straight onto an element with `PutOn` or
 * drive it with `Steer`, and read the result from its place, the animators, the sounds and the
 * phone's vibrations. Times matter throughout, because hints, damage, wall buzzes and the ending
 * all depend on seconds passed.
 */
#include "engine/canvas/Text.h"
#include "engine/device/Gyroscope.h"
#include "engine/input/InputFeed.h"
#include "tests/venturis/games/GameTest.h"
#include "ui/twins/VirtualJoyStick.h"
#include "venturis/games/maze/CorvantaHalcyraDebugFeature.h"
#include "venturis/games/maze/CorvantaMazeControl.h"
#include "venturis/games/maze/MazePlayer.h"

using namespace Vantel;
using namespace testing;
using namespace Pelmar::Venturis;

namespace {

// The trap, the goal and the pickups lie ten units apart, so that the player touches one at a
// time. The sound under `Collectible: -1` plays for either pickup, the one under 2 just for `Two`,
// whose index is 2. `Active` is written by the states `open` and `shut`, so it tells whether the
// machine was sent through `Intro`.
constexpr const char* Maze = R"(
Pelmar.Venturis.MazeGameSystem:
  _start: Start
  _player: Player
  _camera: Rig
  _scene: MazeScene
  _collectibleUi: {1: Symbol, 2: Symbol}
  _audioSettings: {Collectible: [{Collectible: -1, Audio: Each}, {Collectible: 2, Audio: Last}], HitWall: [{Audio: Bump}]}
Animator:
  graph:
    parameters: {Intro: trigger, Exit: trigger, Active: false, Complete: false, ShowHint: false}
    layers:
      course:
        states:
          waiting: {next: {open: Intro}}
          open: {events: [{at: 0, call: SetBool, with: [Active, true]}], next: {shut: Exit}}
          shut: {events: [{at: 0, call: SetBool, with: [Active, false]}]}
children:
  - {name: Rig, Pelmar.Venturis.MirrorTarget: {Rotation: {Y: true}}}
  - {name: Symbol, Pelmar.Venturis.Flicker: {}}
  - {name: GroupJoystick, include: Widgets/Venturis/Joystick}
  - name: MazeScene
    Pelmar.Venturis.MirrorTarget: {SyncOn: AtStart, Position: {Y: true}}
    children:
      - {name: Start}
      - {Transform: {position: [-2, 0, 0]}, BoxCollider: {size: [1, 4, 4]}, Pelmar.Venturis.MazeElement: {_type: Wall}}
      - {name: Trap, include: Volume, Transform: {position: [0, 0, -20]}, Pelmar.Venturis.MazeElement: {_type: Trap}}
      - {name: Goal, include: Volume, Transform: {position: [0, 0, -30]}, Pelmar.Venturis.MazeElement: {_type: Goal}}
      - {name: One, include: Pickup, Transform: {position: [0, 0, -40]}}
      - {name: Two, include: Pickup, Transform: {position: [0, 0, -50]}, Pelmar.Venturis.MazeCollectibleElement: {_index: 2}}
      - name: Player
        active: false
        CapsuleMover: {}
        Pelmar.Venturis.MazePlayer:
          {_joystick: GroupJoystick, _wheel: Wheel, _camera: Rig,
           _audioSettings: {MoveLoop: {Audio: Motor, Delay: 0.3}, MoveOutro: {Audio: Outro}}}
        Animator:
          graph:
            parameters: {CanMove: false, Damaged: trigger, Died: trigger}
            layers: {health: {states: {well: {}, damaged: {when: Damaged}, died: {when: Died}}}}
        children: [{name: Wheel}]
)";

class MazeTest : public Testing::GameTest {
protected:
    MazeTest() : GameTest({"Each", "Last", "Bump", "Motor", "Outro"}) {
        AddAsset("Volume.yaml", "{type: Template, SphereCollider: {solid: false}}");
        AddAsset("Pickup.yaml", R"({type: Template, include: Volume, Pelmar.Venturis.MazeCollectibleElement: {},
            Animator: {graph: {parameters: {Collected: false}, layers: {only: {states: {idle: {}}}}}}})");
    }

    // The camera and the content must exist before `Play`: the game does not start without a main
    // camera, and the maze takes its height from the content. The player is inactive in the YAML,
    // so it is looked up after the steps.
    void Begin() {
        Make("{tag: MainCamera, Camera: {}}");
        Make("{tag: Content, Transform: {position: [0, -1.5, 0]}}");
        Play(Maze);
        Step(10);
        player = Find<MazePlayer>();
    }

    Vec3 Place() const { return player->GetTransform().Position(); }
    void PutOn(std::string_view name) {
        player->GetTransform().SetPosition(Find<Transform>(name)->Position());
        // Gives the contact with the element time to be noticed.
        Step(3);
    }
    /// Gives the way travelled.
    Vec3 Steer(Vec2 direction, float seconds) {
        const Vec3 from = Place();
        // The stick stays as it was put after this returns, so a test lets go of it by steering
        // with zero.
        Find<VirtualJoyStick>()->SetInputDirection(direction);
        RunFor(seconds);
        return Place() - from;
    }

    Handle<MazePlayer> player;
};

TEST_F(MazeTest, WithoutAMainCameraItNeverStarts) {
    Play(Maze);
    RunFor(1);
    EXPECT_EQ(TakeLogged("Main camera does not exist to assign to."), 1);
    EXPECT_FALSE(animator->GetBool("Active"));
    // Cleaning up must also work for a game that never began.
    game->Cleanup();
}

TEST_F(MazeTest, TheGoalWinsOnceAndOnlyAfterEveryPickup) {
    Begin();
    EXPECT_EQ(Place().y, -1.5f) << "the maze lies where the droid stood";
    // The goal does nothing while `Two` is missing, and the second visit to `One` must not count
    // again, so `Each` is heard once.
    for (const char* name : {"One", "Goal", "One"}) PutOn(name);
    RunFor(4);
    EXPECT_THAT(endings, IsEmpty());
    EXPECT_THAT((std::array{Heard("Each"), Heard("Last")}), ElementsAre(1, 0));

    PutOn("Two");
    EXPECT_THAT((std::array{Heard("Each"), Heard("Last")}), ElementsAre(2, 1));
    EXPECT_TRUE(animator->GetBool("Complete"));
    // After the win the trap no longer hurts, hence no vibration, and the second visit to the goal
    // brings no second ending.
    for (const char* name : {"Goal", "Trap", "Goal"}) PutOn(name);
    RunFor(2.5f);
    EXPECT_THAT(endings, IsEmpty());
    RunFor(4);
    EXPECT_THAT(endings, ElementsAre(true));
    EXPECT_EQ(phone.vibrations, 0);
}

TEST_F(MazeTest, ItDrivesAtItsTopSpeedOnEachAxisAndCoastsToAStop) {
    Begin();
    RunFor(5);
    EXPECT_TRUE(animator->GetBool("ShowHint"));
    // Brings it up to speed, so that the next second is measured at full speed.
    Steer({0, 0.2f}, 0.5f);
    EXPECT_FALSE(animator->GetBool("ShowHint"));

    EXPECT_NEAR(Steer({0, 0.2f}, 1).z, 5, 0.15);
    // Each axis covers 5 units. A speed shared between the axes would give about 3.5 on each.
    const Vec3 diagonal = Steer({0.7f, 0.7f}, 1);
    EXPECT_NEAR(diagonal.x, 5, 0.15);
    EXPECT_NEAR(diagonal.z, 5, 0.15);
    EXPECT_NEAR(player->GetTransform().EulerAngles().y, 45, 0.1);
    // Without input each step is 0.02 shorter than the one before, so it rolls on for 0.2 in all.
    EXPECT_NEAR(Steer({0, 0}, 1).x, 0.08 + 0.06 + 0.04 + 0.02, 0.001);

    InputFeed::PressKey(Key::Down);
    EXPECT_LT(Steer({0, 0}, 0.5f).z, -1);
}

TEST_F(MazeTest, AWallStopsItAndBuzzesOnceInFiveSeconds) {
    Begin();
    // The second number is the total so far, not the buzzes of that round. A round lasts its pause
    // plus about 1.2 seconds, so the later hits come some 2.2 and 6.4 seconds after the first, and
    // just the last is beyond the five.
    for (const auto& [pause, buzzes] : {std::pair{0.0f, 1}, {1.0f, 1}, {3.0f, 2}}) {
        PutOn("Start");
        Steer({0, 0}, pause);
        Steer({-1, 0}, 1);
        // The wall is 1 wide around x = -2, so its face is at -1.5 and the player's centre stops
        // half a unit before it.
        EXPECT_NEAR(Place().x, -1, 0.01);
        EXPECT_EQ(phone.vibrations, buzzes);
        EXPECT_EQ(Heard("Bump"), buzzes);
        Steer({0, 0}, 0.2f);
    }
}

TEST_F(MazeTest, ATrapFreezesThenSparesItAndTheLastOneSendsItBack) {
    Begin();
    player->SetHealth(2);
    const Handle<Animator> looks = player->GetComponent<Animator>();
    PutOn("Trap");
    EXPECT_EQ(looks->CurrentState(), "damaged");
    // The stick is pushed, yet it must not move at all for these 0.8 seconds. In the 0.7 that
    // follow it drives again.
    EXPECT_EQ(Steer({1, 0}, 0.8f), Vec3{0});
    EXPECT_GT(Steer({1, 0}, 0.7f).x, 1);
    Steer({0, 0}, 0.2f);
    // Under two seconds after the first hit it is still spared. Had this one counted, the second
    // of its 2 health would be gone and the state `died`.
    PutOn("Trap");
    EXPECT_EQ(looks->CurrentState(), "damaged");

    // Takes it off the trap, so that it can enter again once the protection is over. The goal is
    // harmless here, as no pickup was collected.
    PutOn("Goal");
    RunFor(0.5f);
    PutOn("Trap");
    EXPECT_EQ(looks->CurrentState(), "died");
    EXPECT_EQ(Place(), Find<Transform>("Start")->Position());
}

TEST_F(MazeTest, TheMotorIsNeverHeardAfterItsStopAndCleanUpLeavesTheGyroscopeOn) {
    Gyroscope::SetEnabled(true);
    Begin();
    // Shorter than the loop's delay of 0.3 seconds. The motor must not start late, after the outro
    // has already played.
    Steer({1, 0}, 0.1f);
    Steer({0, 0}, 1);
    EXPECT_THAT((std::array{Heard("Motor"), Heard("Outro")}), ElementsAre(0, 1));

    Steer({1, 0}, 1);
    EXPECT_EQ(Heard("Motor"), 1);
    game->Cleanup();
    RunFor(1);
    EXPECT_EQ(Heard("Motor"), 0);
    EXPECT_TRUE(Gyroscope::Enabled());
}

TEST_F(MazeTest, TheTuningPanelNeedsAMazeChangesItAndClosesWithIt) {
    AddModules({"venturis"});
    const auto feature = Make("include: Venturis/Debug/Features")->GetComponent<CorvantaHalcyraDebugFeature>();
    feature->ShowMazeControls();
    Step();
    EXPECT_EQ(TakeLogged(LogLevel::Warning, "Can't use maze controls without maze!"), 1);

    Begin();
    feature->ShowMazeControls();
    // Asking twice must still leave a single panel.
    feature->ShowMazeControls();
    ASSERT_THAT(Scenes::FindAll<CorvantaMazeControl>(), SizeIs(1));
    const auto panel = Find<CorvantaMazeControl>();
    panel->ScaleMaze(true);
    panel->ScalePlayer(false);
    panel->AdjustSpeed(true);
    panel->AdjustHealth(true);
    panel->AdjustDeadzone(false);
    std::vector<std::string> values;
    for (const Handle<Text>& text : panel->Object().GetComponentsInChildren<Text>()) {
        if (text->Name() == "Value") values.push_back(text->GetText());
    }
    // One press on each control: the maze grows by 1%, the player shrinks by 1%, and the three
    // speed figures change together.
    EXPECT_THAT(values, ElementsAre("101%", "99%", "A: 0.0105\nD: 0.021\nMA: 0.105", "2 HP", "9%"));

    // Ends the game without a pickup or the goal. The panel has to go with the maze it adjusts.
    feature->WinGame();
    Step();
    EXPECT_FALSE(panel);
}

} // namespace
