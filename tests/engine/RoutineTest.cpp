/*
 * Checks when routines go on, in which order, and what ends them. The actor's coroutines wait in
 * various ways and then write a note that carries the frame number, so a test compares one list to
 * check both time and order. Sixty frames make a second. The second actor shows what crosses from
 * one component to another: waiting for a foreign routine, running a foreign one as a nested part,
 * and outliving or not outliving its owner.
 */
#include <limits>

#include "engine/runtime/Clock.h"
#include "tests/support/EngineTest.h"

using namespace Vantel;
using testing::ElementsAre;

namespace {

std::vector<std::string> notes;
void Note(const std::string& text) {
    notes.push_back(fmt::format("{} {}", Clock::Frame(), text));
}

class Actor final : public Component {
public:
    // The parameters are taken by value because the coroutine outlives the call, and a reference
    // would dangle after the first wait.
    Routine Waiting(Wait wait, std::string note) {
        co_await wait;
        Note(note);
    }

    Routine Nesting(Routine nested, std::string note) {
        // Runs the nested routine as a part of this one, so both can be stopped together;
        // Following only waits for one that was started separately.
        co_await nested;
        Note(note);
    }

    Routine Following(RoutineHandle other) {
        co_await other;
        Note("released");
    }

    Routine StoppingItself() {
        co_await NextFrame{};
        // The running code cannot be cut off in the middle: it goes on to the next co_await and
        // ends there.
        StopAllRoutines();
        Note("runs on");
        co_await NextFrame{};
        Note("too far");
    }

    Routine Failing() {
        co_await NextFrame{};
        throw std::runtime_error{"broken"};
    }
};

struct RoutineTest : Testing::EngineTest {
    Handle<Actor> actor = SceneObject::Create("Actor")->AddComponent<Actor>();
    Handle<Actor> other = SceneObject::Create("Other")->AddComponent<Actor>();
};

TEST_F(RoutineTest, EachWaitEndsInItsOwnFrame) {
    Clock::SetScale(0.5f);
    const std::pair<Wait, std::string> waits[] = {
        {Seconds{1}, "scaled"},
        {UnscaledSeconds{1}, "unscaled"},
        {EndOfFrame{}, "end"},
        {Seconds{0}, "no time"},
        {Seconds{std::numeric_limits<float>::quiet_NaN()}, "not a number"},
        {Until{[] { return true; }}, "at once"},
        {Until{[] { return Clock::Frame() == 5; }}, "until"},
    };
    for (const auto& [wait, note] : waits) actor->StartRoutine(actor->Waiting(wait, note));
    RunFor(3);
    // A condition that already holds does not wait for a frame. Zero and NaN seconds both last
    // until the next one, and the end of that frame comes after them although it was asked for
    // earlier. At half speed a scaled second takes 120 frames.
    EXPECT_THAT(notes, ElementsAre("0 at once", "1 no time", "1 not a number", "1 end", "5 until", "60 unscaled",
                                   "120 scaled"));
    EXPECT_EQ(RoutineCount(), 0);
}

TEST_F(RoutineTest, WhatIsDueInOneFrameGoesOnInTheOrderOfStarting) {
    const auto sixth = [] { return Clock::Frame() == 6; };
    actor->StartRoutine(actor->Waiting(Until{sixth}, "first"));
    // At 60 frames a second, 0.1 s is 6 frames, while 0.095 s (5.7) and 0.09 s (5.4) are rounded
    // up to 6, so all five fall due together.
    actor->StartRoutine(actor->Waiting(Seconds{0.1f}, "second"));
    other->StartRoutine(other->Waiting(UnscaledSeconds{0.095f}, "third"));
    actor->StartRoutine(actor->Waiting(Seconds{0.09f}, "fourth"));
    other->StartRoutine(other->Waiting(Until{sixth}, "fifth"));
    // Due in frame 5 (0.08 * 60 = 4.8), and stopped after frame 4.
    const RoutineHandle stopped = actor->StartRoutine(actor->Waiting(Seconds{0.08f}, "stopped"));
    Step(4);
    stopped.Stop();
    Step(2);
    EXPECT_THAT(notes, ElementsAre("6 first", "6 second", "6 third", "6 fourth", "6 fifth"));
}

TEST_F(RoutineTest, ParentsAndWaitersGoOnInTheFrameInWhichARoutineEnds) {
    other->StartRoutine(
        other->Following(actor->StartRoutine(actor->Nesting(actor->Waiting(NextFrame{}, "child"), "parent"))));
    Step();
    EXPECT_THAT(notes, ElementsAre("1 child", "1 parent", "1 released"));
}

TEST_F(RoutineTest, StoppingEndsWhatIsNestedAndReleasesWaiters) {
    const RoutineHandle started = actor->StartRoutine(actor->Nesting(actor->Waiting(Seconds{1}, "child"), "parent"));
    other->StartRoutine(other->Following(started));
    // Neither the child nor its parent writes a note, but the follower is released in the next
    // frame.
    started.Stop();
    // StopAllRoutines also ends the routine around the one that calls it, so no "parent" is noted
    // here.
    actor->StartRoutine(actor->Nesting(actor->StoppingItself(), "parent"));
    RunFor(2);
    EXPECT_THAT(notes, ElementsAre("1 released", "1 runs on"));
}

TEST_F(RoutineTest, RoutinesSurviveDisablingButNotDeactivationAndTimedCallsSurviveBoth) {
    for (const Handle<Actor>& each : {actor, other}) each->StartRoutine(each->Waiting(NextFrame{}, each->Name()));
    other->CallAfter(0.5f, [] { Note("timed"); });
    // Disabling the component leaves its routine running; deactivating the object ends the routine
    // but not the timed call, which comes after 0.5 * 60 = 30 frames.
    actor->SetEnabled(false);
    other->Object().SetActive(false);
    EXPECT_FALSE(other->StartRoutine(other->Waiting(NextFrame{}, "refused")).IsRunning());
    RunFor(1);
    EXPECT_THAT(notes, ElementsAre("1 Actor", "30 timed"));
    EXPECT_EQ(TakeLogged("inactive object"), 1);
}

TEST_F(RoutineTest, ARoutineEndsWithItsComponentEvenWhenAnotherRunsIt) {
    actor->StartRoutine(actor->Nesting(other->Waiting(Seconds{1}, "dangling"), "parent"));
    Routine unstarted = other->Waiting(NextFrame{}, "dangling");
    other->Destroy();
    // The nested wait belongs to the destroyed component and is dropped, and the parent goes on in
    // frame 2 instead of after the full second.
    RunFor(2);
    // A routine created before its component was destroyed must not run either, even when a living
    // component starts it.
    actor->StartRoutine(std::move(unstarted));
    Step(2);
    EXPECT_THAT(notes, ElementsAre("2 parent"));
}

TEST_F(RoutineTest, AFaultEndsTheRoutineWithItsParentsAndNoOther) {
    other->StartRoutine(other->Following(actor->StartRoutine(actor->Nesting(actor->Failing(), "parent"))));
    Step();
    // The parent ends with the fault, yet the follower is a routine of its own and is released as
    // after a normal end.
    EXPECT_THAT(notes, ElementsAre("1 released"));
    EXPECT_THAT(faults, ElementsAre("broken"));
    TakeLogged("broken");
}

} // namespace
