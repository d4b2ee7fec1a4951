/*
 * Plays a two-phase tracing game in a scene built from text and checks what a finger does to its
 * steps, lines, bars, sounds and ending. The fixture loads the scene, then each test moves the
 * finger over known pixel places and reads the outcome from the animator, the widgets and the
 * counts of sounds and vibrations. The animator is the shared state: the game sets Phase, Step and
 * Complete there, while the last test sets Done itself, since nothing in this graph does.
 */
#include "engine/render/Camera.h"
#include "tests/venturis/games/GameTest.h"
#include "ui/twins/ProgressBar.h"
#include "ui/twins/TouchLine.h"

using namespace Vantel;
using namespace testing;
using namespace Pelmar::Venturis;

namespace {

// Both phases are always on the screen. The camera shows a unit to a pixel, once it has been fitted to the screen.
constexpr const char* Tracer = R"(
Pelmar.Venturis.TracerGameSystem:
  _phases: {1: First, 2: Second}
  _phaseProgressBars: {1: FirstBar, 2: SecondBar}
  _fullProgressBar: FullBar
  _obstacleCamera: Eye
  _audioSettings: {GameStart: Start, Transition: Onward, CorrectNode: Right, IncorrectNode: Wrong}
Animator:
  graph:
    parameters: {Phase: 0, Step: 0, Complete: false, Done: false, Hint: trigger}
    layers: {hint: {states: {none: {}, shown: {when: Hint, length: 0.5, next: none}}}}
children:
  - {name: Eye, Transform: {position: [540, 1080, -500]}, Camera: {orthographic: true, orthographicSize: 960}}
  - name: Obstacles
    children: [{layer: TracerObstacles, Transform: {position: [900, 2000, 0]}, SphereCollider: {radius: 30}}]
  - name: Scenery
    children: [{layer: TracerObstacles, Transform: {position: [700, 2000, 0]}, SphereCollider: {radius: 30}}]
  - RectTransform: {}
    Canvas: {}
    children:
      - {name: FirstBar, include: Widgets/Venturis/ProgressBar}
      - {name: SecondBar, include: Widgets/Venturis/ProgressBar}
      - {name: FullBar, include: Widgets/Venturis/ProgressBar}
      - name: First
        RectTransform: {anchor: BottomLeft}
        children:
          - {name: LineB, RectTransform: {position: [300, 100], size: [200, 4], pivot: 0}, Pelmar.Venturis.TouchLine: {_lockAtStart: true}}
          - {name: LineA, RectTransform: {position: [100, 100], size: [200, 4], pivot: 0}, Pelmar.Venturis.TouchLine: {_lockAtStart: true}}
          - {include: Node, RectTransform: {position: [100, 100]}, Pelmar.Venturis.TracerNodeElement: {_activeStep: 1}}
          - {include: Node, RectTransform: {position: [300, 100]}, Pelmar.Venturis.TracerNodeElement: {_activeStep: 2}}
          - {include: Node, RectTransform: {position: [500, 100]}, Pelmar.Venturis.TracerNodeElement: {_activeStep: 3}}
          - {include: Node, RectTransform: {position: [700, 100]}, Pelmar.Venturis.TracerNodeElement: {_activeStep: 4}}
          - {RectTransform: {position: [100, 600], size: 80}, Image: {}, Pelmar.Venturis.TracerObstacleElement: {}}
          - {RectTransform: {position: [300, 600], size: 80}, Image: {}, Pelmar.Venturis.TracerObstacleElement: {_activeStep: 3}}
      - name: Second
        RectTransform: {anchor: BottomLeft}
        children:
          - {include: Node, RectTransform: {position: [100, 300]}, Pelmar.Venturis.TracerNodeElement: {_activeStep: 1}}
          - {include: Node, RectTransform: {position: [300, 300]}, Pelmar.Venturis.TracerNodeElement: {_activeStep: 2}}
)";

// Pixels and world units agree here, so this is both the place to touch and the position of the
// sphere under Obstacles.
const Vec2 RayObstacle{900, 2000};

class TracerTest : public Testing::GameTest {
protected:
    TracerTest() : GameTest({"Start", "Onward", "Right", "Wrong"}) {
        AddAsset("Node.yaml", R"({type: Template, RectTransform: {size: 80}, Image: {}, Animator: {graph: {
            parameters: {Active: false, Success: false, Override: false, Index: 0}, layers: {only: {states: {idle: {}}}}}}})");
        Play(Tracer);
        Step();
    }

    // Repeats the node positions of the scene text, so the two must change together. Node 3 of
    // phase 1 is at 200 * 3 - 100 = 500 across and 200 * 1 - 100 = 100 up.
    static Vec2 Node(int number, int phase = 1) { return {200 * number - 100, 200 * phase - 100}; }
    // Leaves the finger down on the last node, so the caller decides whether to move on or lift.
    void Trace(int nodes, int phase = 1) {
        Press(Node(1, phase));
        for (int number = 2; number <= nodes; ++number) Move(Node(number, phase));
    }

    int GameStep() const { return animator->GetInt("Step"); }
    bool Hinting() const { return animator->CurrentState() == "shown"; }
    static float Bar(std::string_view name) { return Find<ProgressBar>(name)->Progress(); }
    static auto Lines() { return std::array{Find<TouchLine>("LineA")->Size(), Find<TouchLine>("LineB")->Size()}; }
};

TEST_F(TracerTest, LinesAndBarsFollowTheFingerIntoTheNextPhase) {
    Trace(2);
    // LineB starts at x 300 and the finger is at x 380, which gives the length of 80. The 200
    // pixels of height between them add nothing.
    Move({380, 300});
    EXPECT_THAT(Lines(), ElementsAre(200, 80));
    EXPECT_FLOAT_EQ(Bar("FirstBar"), 0.25f);
    EXPECT_FLOAT_EQ(Bar("FullBar"), 0.0625f);

    // Going back over node 1 plays no further Right, so four nodes give four sounds. With one of
    // two phases done, the full bar is at 0.5.
    for (const int number : {1, 3, 4}) Move(Node(number));
    EXPECT_EQ(animator->GetInt("Phase"), 2) << "a node that has been passed is no obstacle";
    EXPECT_THAT((std::array{Bar("FirstBar"), Bar("SecondBar"), Bar("FullBar")}), ElementsAre(1, 0, 0.5f));
    EXPECT_THAT((std::array{Heard("Start"), Heard("Right"), Heard("Onward"), Heard("Wrong")}), ElementsAre(1, 4, 1, 0));
}

TEST_F(TracerTest, OnlyWhatIsAnObstacleAtThisStepSendsThePhaseBack) {
    // Trace(1) brings the game to step 2, and each place is judged at that step: node 3 is out of
    // turn, while the element marked with step 3 does not count.
    const std::tuple<const char*, Vec2, bool> cases[] = {{"a node out of turn", Node(3), true},
                                                         {"an element", {100, 600}, true},
                                                         {"an element of another step", {300, 600}, false},
                                                         {"a collider", RayObstacle, true},
                                                         {"a collider of another parent", {700, 2000}, false}};
    for (const auto& [what, place, fails] : cases) {
        Trace(1);
        Move(place);
        RunFor(0.15f);
        EXPECT_EQ(GameStep(), fails ? 1 : 2) << what;
        EXPECT_EQ(std::exchange(phone.vibrations, 0), fails ? 1 : 0) << what;
        Lift();
        // An obstacle that has counted is ignored for about a second, so the next case has to wait
        // that long.
        RunFor(1.1f);
    }
}

TEST_F(TracerTest, ObstaclesCountOnceASecond) {
    Press(RayObstacle);
    RunFor(1);
    EXPECT_EQ(Heard("Wrong"), 1);
    RunFor(0.4f);
    EXPECT_EQ(Heard("Wrong"), 2);
}

TEST_F(TracerTest, ALiftedFingerFailsQuietlyAndEveryThirdFailureBringsTheHint) {
    RunFor(2.1f);
    EXPECT_TRUE(Hinting());
    RunFor(1);
    // A tap away from the nodes is no attempt. If it counted as a failure, the hint would already
    // come in the second round below.
    Tap({900, 900});

    for (const bool hinted : {false, false, true, false}) {
        Trace(2);
        Lift();
        EXPECT_EQ(GameStep(), 1);
        EXPECT_THAT(Lines(), Each(0));
        EXPECT_EQ(Hinting(), hinted);
        // Outlasts the 0.5 seconds of the shown state, so the next round cannot see an old hint.
        RunFor(1);
    }
    EXPECT_EQ(Heard("Wrong") + phone.vibrations, 0);
}

TEST_F(TracerTest, AfterTheLastPhaseTouchesChangeNothingAndTheGameIsWonOnce) {
    Trace(4);
    Lift();
    Trace(2, 2);
    Move(RayObstacle);
    RunFor(1.5f);
    Lift();
    Trace(2, 2);
    RunFor(1.5f);
    // Phase 2 has two nodes, so step 3 is past the last. The obstacle, the lift and the second
    // trace leave it there.
    EXPECT_EQ(GameStep(), 3);
    EXPECT_EQ(phone.vibrations, 0);
    EXPECT_TRUE(animator->GetBool("Complete"));
    EXPECT_THAT(endings, IsEmpty());

    // Complete alone ends nothing. The win is reported after Done, and still only once two seconds
    // later.
    animator->SetBool("Done", true);
    RunFor(2);
    EXPECT_THAT(endings, ElementsAre(true));
    game->Cleanup();
    Step();
    EXPECT_EQ(Heard("Right"), 0);
}

} // namespace
