/*
 * Checks how text ids travel from `Events::Notify` to listeners, directly, by way of the queue in
 * `EventNotifier`, and into animator parameters through a listener command. `Events` keeps its
 * lists statically, so the tests share no registry object and work through the `Ear` of their
 * fixture. One of its listeners records the ids and the other runs an action, which lets a test
 * throw, change the lists or raise more events in the middle of a delivery.
 */
#include "engine/animation/Animator.h"
#include "tests/support/EngineTest.h"
#include "venturis/events/EventNotifier.h"
#include "venturis/events/Events.h"

using namespace Vantel;
using namespace testing;
using namespace Pelmar::Venturis;

namespace {

struct Ear : Tracked {
    void Hear(const std::string& id) { heard.push_back(id); }
    void Act(const std::string&) { action(); }

    std::vector<std::string> heard;
    // Must be set before `act` is notified, as calling an empty `std::function` throws.
    std::function<void()> action;
};

class EventsTest : public Testing::EngineTest {
protected:
    Ear ear;
    const Events::Listener hear{&ear, &Ear::Hear};
    const Events::Listener act{&ear, &Ear::Act};
};

TEST_F(EventsTest, IdsAreNormalisedAndARemovalTakesOneOfTwoEqualListeners) {
    Events::AddListeners({"State.Back", "state.back ", "other"}, hear);
    Events::Notify("  STATE.BACK\t");
    EXPECT_THAT(ear.heard, ElementsAre("state.back", "state.back"));

    // `act` was not added, so this changes nothing. The next line builds a new listener equal to
    // `hear` and takes away one of the two, so the last round adds one id to the two heard before.
    Events::RemoveListener("state.back", act);
    Events::RemoveListener("STATE.back", {&ear, &Ear::Hear});
    Events::ClearListeners("Other");
    Events::Notify("state.back");
    Events::Notify("other");
    EXPECT_THAT(ear.heard, SizeIs(3));
}

TEST_F(EventsTest, DeliveryGoesOnPastAListenerThatThrowsOrIsGone) {
    ear.action = [] { throw std::runtime_error("deaf"); };
    {
        // Destroyed at the end of the block while its listener is still on the list, ahead of the
        // two others.
        Ear gone;
        Events::AddListener("id", {&gone, &Ear::Hear});
    }
    Events::AddListener("id", act);
    Events::AddListener("id", hear);
    Events::Notify("id");
    EXPECT_EQ(TakeLogged("deaf"), 1);
    EXPECT_THAT(ear.heard, SizeIs(1));
}

TEST_F(EventsTest, AListenerMayChangeTheListsDuringDelivery) {
    Ear late;
    ear.action = [&] {
        Events::ClearAllListeners();
        Events::AddListener("id", {&late, &Ear::Hear});
    };
    // Must come before `hear`: it empties the lists while `hear` is still waiting its turn, and
    // `hear` is then not called. `late`, added in the same delivery, has to wait for the next one.
    Events::AddListener("id", act);
    Events::AddListener("id", hear);
    Events::Notify("id");
    EXPECT_THAT(ear.heard, IsEmpty());
    EXPECT_THAT(late.heard, IsEmpty());
    Events::Notify("id");
    EXPECT_THAT(late.heard, SizeIs(1));
}

TEST_F(EventsTest, TheNotifierDeliversEachTextOnceAndKeepsWhatIsRaisedMeanwhile) {
    const auto notifier = SceneObject::Create("Notifier")->AddComponent<EventNotifier>();
    ear.action = [&] { notifier->Notify("echo"); };
    Events::AddListeners({"back", "echo"}, hear);
    Events::AddListener("back", act);
    // Repeats are dropped by exact text, so `back` and `BACK` both remain. Both reach the same
    // listeners once the id is normalised, which gives two deliveries. Each raises `echo`, which
    // is kept for a later step and, being the same text, arrives once.
    for (const char* id : {"back", "back", "BACK"}) notifier->Notify(id);
    EXPECT_THAT(ear.heard, IsEmpty());
    Step();
    EXPECT_THAT(ear.heard, ElementsAre("back", "back"));

    notifier->SetEnabled(false);
    Step(3);
    EXPECT_THAT(ear.heard, SizeIs(2));
    notifier->SetEnabled(true);
    Step(3);
    EXPECT_THAT(ear.heard, ElementsAre("back", "back", "echo"));
}

TEST_F(EventsTest, AListenerCommandWritesParametersOnlyWhileItsStateRuns) {
    const auto flow = Make(R"(
        Animator:
          graph:
            parameters: {Done: trigger, Flag: false, Count: 0, Source: 12, Share: 0.0}
            layers:
              flow:
                states:
                  first:
                    next: {second: Done}
                    behaviours:
                      - {type: Pelmar.Venturis.EventListener, _event: Capital, _responses: [{}]}
                      - {type: Pelmar.Venturis.EventListener, _event: bad, _responses: [{Name: Count, Type: Int, Value: "1.5"}]}
                      - type: Pelmar.Venturis.EventListener
                        _event: go
                        _responses:
                          - {Name: Flag, Type: Bool, Value: " tRuE"}
                          - {Name: Count, Type: Int, Value: "{Source}"}
                          - {Name: Share, Type: Float, Value: "-0.75"}
                          - {}
                  second: {})")
                          ->GetComponent<Animator>();
    Step();
    // The bare `{}` response is what sends the machine to `second` under `go`. Here it must not,
    // so the state is still `first`.
    Events::Notify("Capital");
    Events::Notify("bad");
    Step();
    EXPECT_EQ(TakeLogged("[1.5]"), 1);
    EXPECT_EQ(flow->CurrentState(), "first");

    Events::Notify("GO");
    Step();
    EXPECT_EQ(flow->CurrentState(), "second");
    EXPECT_TRUE(flow->GetBool("Flag"));
    EXPECT_EQ(flow->GetFloat("Share"), -0.75f);
    // `{Source}` was read as 12 when `GO` arrived. The machine has left `first` by now, so a
    // further `go` must not copy the new 1 into Count.
    flow->SetInt("Source", 1);
    Events::Notify("go");
    EXPECT_EQ(flow->GetInt("Count"), 12);
}

} // namespace
