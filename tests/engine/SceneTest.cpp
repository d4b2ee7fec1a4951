/*
 * Checks the life cycle of scene objects, their events, their placement and the loading of scenes.
 * Witness components write each callback to a shared list, which the tests empty with TakeCalls
 * between phases, so an expected list covers only what happened since. Scenes are mostly built
 * from YAML, where components, fields and event targets are given by name. Destruction and loading
 * are completed by a step, which is why the tests step before they look at the result.
 */
#include "engine/reflect/Type.h"
#include "engine/runtime/Clock.h"
#include "tests/support/EngineTest.h"

using namespace Vantel;
using testing::ElementsAre;

namespace {

std::vector<std::string> calls;
std::vector<std::string> TakeCalls() {
    return std::exchange(calls, {});
}

class Witness final : public Component {
public:
    static void Describe(Type<Witness>& type) {
        type.Field("other", &Witness::other);
        type.Field("failing", &Witness::failing);
        type.Event("OnCount", &Witness::OnCount);
        type.Operation("Hear", &Witness::Hear);
    }

    void Hear(int count) { Note("heard " + std::to_string(count)); }

    Handle<Witness> other;
    bool failing = false;
    Event<int> OnCount;
    int fixedSteps = 0;

private:
    void Note(const std::string& call) { calls.push_back(Name() + " " + call); }
    // Names the other witness if there is one, which shows whether references are already filled
    // in when creation is announced.
    void OnCreate() override { Note(other ? "create with " + other->Name() : "create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnFixedStep() override { ++fixedSteps; }
    // With failing set and no other given, the call goes through an empty handle and throws inside
    // the callback.
    void OnStep() override { failing ? other->Hear(0) : Note("step"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
};
VANTEL_TYPE(Witness);

/// Takes only the late step.
class Latecomer final : public Component {
    void OnLateStep() override { calls.push_back(Name() + " late"); }
};
VANTEL_TYPE(Latecomer);

using SceneTest = Testing::EngineTest;

TEST_F(SceneTest, CallbacksFollowTheLifeCycle) {
    const Handle<SceneObject> root = Make(R"(
name: A
Witness: {other: B}
children:
  - {name: B, Witness: }
  - {name: Asleep, active: false, Witness: }
)");
    // A knows B although B stands later in the tree, and all are created before any is enabled.
    // The inactive object gets no callback at all.
    EXPECT_THAT(TakeCalls(), ElementsAre("A create with B", "B create", "A enable", "B enable"));

    const Handle<Witness> b = Find<Witness>("B");
    Step();
    EXPECT_THAT(TakeCalls(), ElementsAre("A start", "B start", "A step", "B step"));

    b->SetEnabled(false);
    // Destruction waits for the end of the step: A still steps once, and B's handle stays valid
    // until then. B was disabled by hand before, so it gets no second disable.
    root->Destroy();
    EXPECT_TRUE(b);
    Step();
    EXPECT_THAT(TakeCalls(), ElementsAre("B disable", "A step", "A disable", "A destroy", "B destroy"));

    Make("Witness:");
    // A handle remembers the generation of its slot, so it does not take the new object for the
    // old one.
    EXPECT_FALSE(b) << "Its slot is in use again, by another generation.";
    EXPECT_THROW(b->Hear(1), EmptyReference);
}

TEST_F(SceneTest, EachStepKeepsTheOrderOfEnablingAcrossTheStepsThatAClassLeavesAlone) {
    Make("children: [{name: A, Witness: }, {name: B, Latecomer: }, {name: C, Witness: }]");
    Step();
    TakeCalls();
    Step();
    EXPECT_THAT(TakeCalls(), ElementsAre("A step", "C step", "B late"));

    for (const std::string_view name : {"A", "B"}) {
        const Handle<SceneObject> object = Find<SceneObject>(name);
        // Switching off and on puts an object at the back of the order, so A now steps after C.
        // The late step still comes after all the normal ones.
        object->SetActive(false);
        object->SetActive(true);
    }
    TakeCalls();
    Step(2);
    EXPECT_THAT(TakeCalls(), ElementsAre("C step", "A step", "B late", "C step", "A step", "B late"));
}

TEST_F(SceneTest, AComponentThatDiesFirstNeverStarts) {
    // Creation and enabling happen within Make, but the start waits for the first step, which this
    // component does not live to see.
    Make("{name: A, Witness: }")->GetComponent<Witness>()->Destroy();
    Step(2);
    EXPECT_THAT(TakeCalls(), ElementsAre("A create", "A enable", "A disable", "A destroy"));
}

TEST_F(SceneTest, AFaultEndsOnlyItsOwnCallback) {
    Make("children: [{name: Bad, Witness: {failing: true}}, {name: Good, Witness: }]");
    Step();
    EXPECT_EQ(TakeCalls().back(), "Good step");
    EXPECT_THAT(faults, ElementsAre("Use of an empty reference to Witness."));
    EXPECT_EQ(TakeLogged("empty reference"), 1);
}

TEST_F(SceneTest, FixedStepsFollowTheScaledClock) {
    const Handle<Witness> witness = Make("Witness:")->GetComponent<Witness>();
    RunFor(1);
    Clock::SetScale(0.5f);
    RunFor(2);
    // One second at full speed and two at half speed make two scaled seconds, at 50 fixed steps
    // each.
    EXPECT_EQ(witness->fixedSteps, 100);
}

TEST_F(SceneTest, EventsCallASnapshotAndDropTheListenersOfTheDead) {
    Make(R"(
children:
  - name: A
    Witness:
      OnCount: [{target: B, call: Hear}, {call: Witness.Hear, with: 7}, {target: B, call: Destroy}]
  - {name: B, Witness: }
)");
    const Handle<Witness> a = Find<Witness>("A");
    // This listener is tied to B and adds another one while the event is being raised; the
    // newcomer is not called until the next raise.
    a->OnCount.Add(Find<Witness>("B").Get(), [&](int) { a->OnCount.Add(a.Get(), &Witness::Hear); });
    TakeCalls();
    a->OnCount.Raise(1);
    EXPECT_THAT(TakeCalls(), ElementsAre("B heard 1", "A heard 7"));

    Step();
    TakeCalls();
    a->OnCount.Raise(2);
    a->OnCount.Remove(a.Get(), &Witness::Hear);
    a->OnCount.Raise(3);
    // B's listeners went with it, this one included, so nothing more is added. Remove takes away
    // the listener added in code and leaves the one from the YAML with its 7.
    EXPECT_THAT(TakeCalls(), ElementsAre("A heard 7", "A heard 2", "A heard 7"));
}

TEST_F(SceneTest, ReparentingKeepsTheChosenPlacementAndRefusesACycle) {
    Make(R"(
children:
  - {name: Frame, Transform: {position: [1, 0, 0], rotation: [0, 90, 0], scale: 2}}
  - {name: Thing, Transform: {position: [3, 0, 0]}}
)");
    const auto frame = Find<Transform>("Frame"), thing = Find<Transform>("Thing");
    thing->SetParent(frame);
    // The thing is 2 to the right of the frame, which is the frame's forward after its turn;
    // halved by the scale, that is (0, 0, 1).
    EXPECT_NEAR(glm::distance(thing->LocalPosition(), {0, 0, 1}), 0, 1e-5);
    EXPECT_THROW(frame->SetParent(thing), std::invalid_argument);
    // Keeps the local numbers instead of the place in the world, so the thing moves to (0, 0, 1).
    thing->SetParent({}, Keep::LocalPlacement);
    EXPECT_NEAR(glm::distance(thing->Position(), {0, 0, 1}), 0, 1e-5);
}

TEST_F(SceneTest, OnlyTheRootOfAScenesTreeHasNoParentAndAskingForItsParentThrows) {
    const Handle<SceneObject> top = SceneObject::Create("Top");
    // An object created without a parent is hung under the scene's own root, so its parent is not
    // empty.
    const Handle<SceneObject> root = top->ParentObject();
    ASSERT_TRUE(root);
    EXPECT_EQ(root->ParentObject(), Handle<SceneObject>{});
    EXPECT_THROW(root->ParentObject()->Name(), EmptyReference);
}

TEST_F(SceneTest, ScenesLoadSideBySideAndTakeTheirObjectsWithThem) {
    AddAsset("Base.yaml", "{type: Scene, children: [{name: Bridge}]}");
    AddAsset("Assets/Level.yaml", "{type: Scene, children: [{name: Floor}]}", "levels");
    Scenes::Load("Base");
    Scenes::Load("Level", Scenes::Role::Active);
    // A failed load is still completed, with the value false and one line in the log.
    const AsyncResult<bool> missing = Scenes::Load("Nowhere");
    Step();
    EXPECT_TRUE(missing.Done() && !missing.Value());
    EXPECT_EQ(TakeLogged("[Nowhere] cannot be loaded"), 1);

    // New objects join the active scene, so the reload destroys Spark along with the old Floor.
    // The handle to Floor stays empty although the scene is loaded again.
    const Handle<SceneObject> made = SceneObject::Create("Spark"), floor = Scenes::FindObject("Floor");
    Scenes::Reload("Level");
    Step(2);
    EXPECT_FALSE(made || floor);
    EXPECT_EQ(Scenes::ActiveName(), "Level");

    Scenes::Unload("Level");
    Step();
    EXPECT_EQ(Scenes::ActiveName(), "Base");
    // Only Bridge is left; the scene's root is not counted.
    EXPECT_EQ(Scenes::ObjectCount(), 1);
}

} // namespace
