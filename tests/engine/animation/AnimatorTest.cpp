/*
 * Drives animators built from YAML graphs and reads the outcome from a Dial, whose fields the
 * tracks set and whose notes record calls in order. Fixture wraps a test's layers in a common
 * object with four parameters and a child named Panel, and Run builds it and steps once, so the
 * first state has been entered when a test begins. Tests then set parameters, which take effect on
 * states in the following Step. The last test loads no scene: it feeds faulty graphs to the check
 * used for packing.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/StateBehaviour.h"
#include "engine/animation/StateGraph.h"
#include "engine/runtime/Strings.h"
#include "tests/engine/animation/Dial.h"
#include "tests/support/EngineTest.h"
#include "tools/packer/Yaml.h"

using namespace Vantel;
using namespace testing;

namespace Testing {

/// Notes its entries and exits on the animator's dial, and counts its updates into a parameter.
struct Witness : StateBehaviour {
    // Only counter can be set from a graph; updates is the behaviour's own tally.
    static void Describe(Type<Witness>& type) { type.Field("counter", &Witness::counter); }

    void OnStateEnter(Animator& animator, const StateInfo& state) override {
        animator.GetComponent<Dial>()->Note(fmt::format("+{}", state.name));
    }
    void OnStateUpdate(Animator& animator, const StateInfo&) override {
        // An empty counter means the behaviour just notes entries and exits.
        if (!counter.empty()) animator.SetInt(counter, ++updates);
    }
    void OnStateExit(Animator& animator, const StateInfo& state) override {
        animator.GetComponent<Dial>()->Note(fmt::format("-{}", state.name));
    }
    // Lets a graph be refused when it is checked, before it runs, if counter names no Int
    // parameter.
    void CheckParameters(const StateGraph& graph) const override {
        if (!counter.empty()) graph.RequireParameter(counter, ParameterKind::Int);
    }

    std::string counter;
    int updates = 0;
};
VANTEL_TYPE(Witness);

namespace {

struct AnimatorTest : EngineTest {
    /// The layers begin on line 5.
    static std::string Fixture(std::string_view layers) {
        // Doubled braces come out as single ones; the one plain pair takes the layers. Each
        // further line of them is indented by six spaces to stay beneath "layers:".
        return fmt::format(R"(Animator:
  graph:
    parameters: {{Open: false, Step: 0, Speed: 0.5, Go: trigger}}
    layers:
      {}
Testing.Dial: {{onPress: {{call: SetInt, with: [Step, 7]}}}}
children: [{{name: Panel, Testing.Dial: {{}}}}])",
                           Strings::ReplaceAll(layers, "\n", "\n      "));
    }

    void Run(std::string_view layers) {
        const Handle<SceneObject> object = Make(Fixture(layers));
        animator = object->GetComponent<Animator>();
        dial = object->GetComponent<Dial>();
        panel = object->GetTransform().Child(0)->GetComponent<Dial>();
        // Enters the first states, so their notes, such as +a, are already on the dial.
        Step();
    }

    Handle<Animator> animator;
    Handle<Dial> dial, panel;
};

TEST_F(AnimatorTest, ConditionsReadAsTheyAreWritten) {
    const std::vector<Parameter> parameters{
        {"Open", ParameterKind::Bool}, {"Step", ParameterKind::Int}, {"Speed", ParameterKind::Float}};
    // 0.1f widened to double is slightly more than 0.1, so "Speed == 0.1" holds only if both sides
    // are compared as floats.
    const std::vector<double> values{1, 4, 0.1f};
    // The last case fixes precedence: && binds tighter, so it reads Open || (Step == 1 && !Open)
    // and holds. Taken from left to right it would end in !Open and fail.
    for (const auto& [text, holds] : std::vector<std::pair<const char*, bool>>{{"Open", true},
                                                                               {"!Open", false},
                                                                               {"Step == 4", true},
                                                                               {"Step != 4", false},
                                                                               {"Step>=4", true},
                                                                               {"Step > 4", false},
                                                                               {"Step <= 4", true},
                                                                               {"Step < 4", false},
                                                                               {"Speed == 0.1", true},
                                                                               {"Open && Step < -1", false},
                                                                               {"Open || Step == 1 && !Open", true}}) {
        EXPECT_EQ(Condition(text, parameters).Holds(values), holds) << text;
    }
}

TEST_F(AnimatorTest, ParametersKeepTheirOrderAndReadBackAtOnce) {
    Run("main: {states: {idle: }}");
    EXPECT_THAT(std::vector(animator->Parameters().begin(), animator->Parameters().end()),
                ElementsAre(FieldsAre("Open", ParameterKind::Bool, 0), FieldsAre("Step", ParameterKind::Int, 0),
                            FieldsAre("Speed", ParameterKind::Float, 0.5), FieldsAre("Go", ParameterKind::Trigger, 0)));
    // The fixture wires this event to SetInt with Step and 7. The value can be read straight away,
    // with no frame between.
    dial->onPress.Raise();
    EXPECT_EQ(animator->GetInt("Step"), 7);

    // Step is an Int, so both the set and the get ask for the wrong kind. The 7 stays, and one
    // complaint is expected for the two calls.
    animator->SetBool("Step", true);
    EXPECT_FALSE(animator->GetBool("Step"));
    EXPECT_EQ(animator->GetInt("Step"), 7);
    EXPECT_EQ(TakeLogged("has no Bool parameter [Step]"), 1);
}

TEST_F(AnimatorTest, ATriggerWaitsMovesEveryLayerOnceAndAllExitsComeFirst) {
    Run(R"(one:
  behaviours: [{type: Testing.Witness}]
  states: {a: {next: {b: Go && Open}}, b: {next: {a: Go}}}
two:
  behaviours: [{type: Testing.Witness}]
  states: {x: {next: {y: Go && Open}}, y: })");
    // Go alone satisfies neither layer, so it stays set for the three frames until Open joins it.
    // Then one trigger moves both layers and is spent: b, which needs Go to return to a, stays put
    // in the frames left.
    animator->SetTrigger("Go");
    Step(3);
    animator->SetBool("Open", true);
    Step(3);
    // Both exits come before either entry, even though each layer makes its own change.
    EXPECT_THAT(dial->notes, ElementsAre("+a", "+x", "-a", "-x", "+b", "+y"));
    EXPECT_EQ(animator->CurrentState(animator->LayerIndex("two")), "y");
}

TEST_F(AnimatorTest, OnlyTheFirstConditionFromAnyStateCountsAndOnlyATriggerRestarts) {
    Run(R"(main:
  behaviours: [{type: Testing.Witness}]
  states: {flash: {when: Go}, open: {when: Open}, normal: {when: true}})");
    // The conditions are tried in the order of the states. At first only normal's holds; now
    // open's comes before it. As open is then already current, five frames enter it just once.
    animator->SetBool("Open", true);
    Step(5);
    for (int i = 0; i < 2; ++i) {
        // Go is set again before the next frame, in which open would otherwise be the first
        // condition to hold. A trigger restarts even the current state, hence -flash and +flash.
        animator->SetTrigger("Go");
        Step();
    }
    EXPECT_THAT(dial->notes, ElementsAre("+normal", "-normal", "+open", "-open", "+flash", "-flash", "+flash"));
}

TEST_F(AnimatorTest, ExitTimesWaitForTheClipASpanOfSecondsOrTheEndOfARound) {
    Run(R"(main:
  states:
    rise: {speed: 2, tracks: {level: {0: 0, 1: 8}}, next: wait}
    wait: {next: {spin: {after: 1}}}
    spin: {loop: true, length: 1, events: [{at: 1, call: Note, with: round}], next: {done: {when: Open, after: end}}}
    done:)");
    // At speed 2 the one-second clip of rise ends at 0.5 s, so 0.45 is still inside it. The wait
    // then lasts until about 1.5 s, has no clip of its own, and leaves the level at the 8 that
    // rise reached.
    RunFor(0.45f);
    EXPECT_EQ(animator->CurrentClip()->Name(), "rise");
    RunFor(1);
    EXPECT_EQ(animator->CurrentState(), "wait");
    EXPECT_FALSE(animator->CurrentClip());
    EXPECT_EQ(dial->level, 8);
    // Now at 3.95 s, in the third round of spin, which ends near 4.5. Open is set there, yet
    // "after: end" holds the change back: still spin at 4.35, done at 4.65.
    RunFor(2.5f);
    animator->SetBool("Open", true);
    RunFor(0.4f);
    EXPECT_EQ(animator->CurrentState(), "spin");
    RunFor(0.3f);
    EXPECT_EQ(animator->CurrentState(), "done");
    // One note for each round completed, near 2.5, 3.5 and 4.5 s, the last of them in the round
    // that leads out of the state.
    EXPECT_THAT(dial->notes, SizeIs(3));
}

TEST_F(AnimatorTest, AFadeTurnsRoundWithoutAJumpAndSwitchesOffOnlyAtItsEnd) {
    Run(R"(main:
  fade: 1
  states:
    shown: {when: Open, tracks: {Panel active: true, Panel level: 1}}
    hidden: {when: true, tracks: {Panel active: false, Panel level: 0}})");
    // The first state is taken up at once, without the one-second fade.
    EXPECT_FALSE(panel->Object().ActiveSelf());
    // Moves the panel out of the animator's children. The tracks must go on reaching it, so its
    // name is not looked up again each frame.
    panel->GetTransform().SetParent(SceneObject::Create("Elsewhere")->GetComponent<Transform>());

    animator->SetBool("Open", true);
    Step(31);
    EXPECT_NEAR(panel->level, 0.5, 0.01);
    // Turning back starts a new fade of one second from the pose reached, not from the full 1:
    // halfway from 0.5 to 0 is about 0.25.
    animator->SetBool("Open", false);
    Step(31);
    EXPECT_NEAR(panel->level, 0.26, 0.02);
    // The switch-off waits for the end of the fade, or the panel would vanish while its level is
    // still falling.
    EXPECT_TRUE(panel->Object().ActiveSelf());
    Step(31);
    EXPECT_EQ(panel->level, 0);
    EXPECT_FALSE(panel->Object().ActiveSelf());

    panel->level = 3;
    Step(5);
    EXPECT_EQ(panel->level, 3) << "a resting state leaves its fields alone";

    // A destroyed target must not keep the state from changing.
    panel->Object().Destroy();
    animator->SetBool("Open", true);
    Step(5);
    EXPECT_EQ(animator->CurrentState(), "shown");
}

TEST_F(AnimatorTest, ALaterLayerWinsEvenWhileItRests) {
    // The lower layer writes the level in every frame while the upper has just a constant. The 9
    // must win both over the running ramp and after the lower layer changes to its own constant,
    // 2.
    Run(R"(under: {states: {a: {loop: true, tracks: {level: {0: 0, 1: 1}}, next: {b: Go}}, b: {tracks: {level: 2}}}}
over: {states: {still: {tracks: {level: 9}}}})");
    Step(10);
    EXPECT_EQ(dial->level, 9);
    animator->SetTrigger("Go");
    Step();
    EXPECT_EQ(dial->level, 9);
}

TEST_F(AnimatorTest, BehavioursGoOnInARestingStateAndStayPairedThroughDeactivation) {
    Run("main: {states: {a: {behaviours: [{type: Testing.Witness, counter: Step}], next: {b: Step == 9}}, b: }}");
    // State a has no tracks and so rests, but its behaviour still counts 1 to 4.
    Step(4);
    // Deactivation leaves the state, which notes -a, and the 20 frames after it count nothing.
    // Activation enters it again, so each entry has its exit.
    animator->Object().SetActive(false);
    Step(20);
    EXPECT_EQ(animator->GetInt("Step"), 4);
    animator->Object().SetActive(true);
    Step(20);
    EXPECT_EQ(animator->CurrentState(), "b");
    // State b has no behaviours, which is why no +b follows.
    EXPECT_THAT(dial->notes, ElementsAre("+a", "-a", "+a", "-a"));
}

TEST_F(AnimatorTest, WhatAnAnimationSwitchesOnIsPosedInThatFrame) {
    // The inner object starts inactive. Its own animator must pose it in the same frame in which
    // the outer one switches it on, or the default level would show for a frame.
    Make(R"(
Animator: {graph: {layers: {main: {states: {a: {tracks: {Inner active: true}}}}}}}
children:
  - {name: Inner, active: false, Testing.Dial: {}, Animator: {graph: {layers: {main: {states: {a: {tracks: {level: 4}}}}}}}})");
    Step();
    EXPECT_EQ(Find<Dial>("Inner")->level, 4);
}

TEST_F(AnimatorTest, ThePackerRefusesAWrongNameAtItsLine) {
    // Loads and then checks a template, as either stage may find the fault. The file name given to
    // the parser heads the message.
    const auto check = [](const std::string& yaml) {
        Template made;
        ReadContext context;
        made.Load({"Template", Packer::ParseYaml(yaml, "Menu.yaml")}, context);
        made.Check();
    };
    // Each entry is one line for state a and a part of the message it must bring. An unquoted !
    // begins a tag in YAML, hence the case that asks for quotes.
    for (const auto& [state, complaint] : std::vector<std::pair<std::string, std::string>>{
             {"next: nowhere", "no state 'nowhere'"},
             {"when: Opne", "unknown parameter 'Opne'"},
             {"when: Step", "needs a comparison"},
             {"when: !Open && Go", "needs quotes"},
             {"nxet: a", "unknown key 'nxet'"},
             {"tracks: {Pnael level: 1}", "'Pnael'"},
             {"tracks: {Panel levle: 1}", "'levle'"},
             {"tracks: {Testing.Dail.level: 1}", "unknown component"},
             {"tracks: {position.w: 1}", "no channel 'w'"},
             {"tracks: {level: {1: 0, 0: 1}}", "must rise"},
             {"tracks: {label: [1, 2]}", "expected"},
             {"events: [{call: Ntoe}]", "Ntoe"},
             {"events: [{call: SetTrigger, with: Stop}]", "no Trigger parameter 'Stop'"},
             {"behaviours: [{type: Testing.Witness, counter: Open}]", "no Int parameter 'Open'"}}) {
        const std::string yaml = Fixture("main:\n  states:\n    a:\n      " + state);
        EXPECT_THAT([&] { check(yaml); },
                    ThrowsMessage<DataError>(AllOf(StartsWith("Menu.yaml:8:"), HasSubstr(complaint))));
    }
}

} // namespace
} // namespace Testing
