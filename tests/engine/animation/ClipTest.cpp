/*
 * Covers values over time at three levels: a bare curve, a clip player on one object, and a
 * timeline that places clips, events and sounds on a common clock. Sample and SetTime put a pose
 * in place directly, while RunFor lets playback raise events and move sound. The fixtures build
 * their objects from YAML, with a Dial to receive values and to note calls.
 */
#include "engine/animation/ClipPlayer.h"
#include "engine/animation/Curve.h"
#include "engine/animation/TimelineDirector.h"
#include "engine/audio/AudioSource.h"
#include "tests/engine/animation/Dial.h"
#include "tests/support/EngineTest.h"

using namespace Vantel;
using namespace testing;

namespace Testing {
namespace {

TEST(CurveTest, FollowsTangentsAndEasesAndStandsStillOutsideItsKeys) {
    // The keys are given out of order, time 1 before time 0, and must be sorted. With both
    // tangents at -1 the curve is a straight line from 1 down to 0.
    const Curve ramp{{{1, 0, -1, -1}, {0, 1, -1, -1}}};
    EXPECT_FLOAT_EQ(ramp.Evaluate(0.25f), 0.75f);
    EXPECT_EQ(ramp.Evaluate(-1), 1);
    EXPECT_EQ(ramp.Evaluate(5), 0);

    const auto authored = ReadAs<Curve>(
        Data::FromJson(R"({"0": 0, "1": 1, "2": 2, "3": 2, "4": {"to": 6, "ease": "InQuad"}, "ease": "Smooth"})"));
    // Smooth runs on through a key between rising neighbours; an ease starting from rest would
    // still be at about 1.0003 here.
    EXPECT_NEAR(authored.Evaluate(1.01f), 1.01f, 0.001f);
    EXPECT_EQ(authored.Evaluate(2.5f), 2);
    // The last key has its own ease: halfway, InQuad has covered a quarter of the way from 2 to 6,
    // which gives 3. Between the equal keys at 2 and 3 the curve must not swing out.
    EXPECT_EQ(authored.Evaluate(3.5f), 3);
    EXPECT_EQ(authored.Duration(), 4);
}

struct ClipTest : EngineTest {
    Handle<ClipPlayer> player = Make(R"(
Transform: {position: [1, 2, 3]}
Testing.Dial: {}
ClipPlayer:
  clips:
    Turn:
      loop: true
      tracks:
        Transform.position.y: {0: 0, 2: 10}
        Testing.Dial.tint: {0: "#000000", 2: ["#FFFFFF", 0]}
        label: {0: first, 1.5: second}
      events: [{at: 0, call: Note, with: start}, {at: 2, call: Note, with: end}]
)")
                                    ->GetComponent<ClipPlayer>();
    // Must be declared after player, since members are initialised in that order.
    Handle<Dial> dial = player->GetComponent<Dial>();
};

TEST_F(ClipTest, SamplingSetsAnyKindOfFieldAtOnceAndOnlyWhenItChanges) {
    player->Sample(2);
    EXPECT_EQ(dial->label, "second");
    // Going backwards works as well. Halfway, y is 5 while x and z keep the object's own values,
    // and the colour's alpha has fallen to a half along with the rest. Text cannot blend, so
    // "first" holds until 1.5.
    player->Sample(1);
    EXPECT_EQ(dial->GetTransform().LocalPosition(), Vec3(1, 5, 3));
    EXPECT_EQ(dial->tint, (Color{0.5f, 0.5f, 0.5f, 0.5f}));
    EXPECT_EQ(dial->label, "first");

    // The same sample again changes nothing and so must not report a change to the component.
    const int writes = dial->writes;
    player->Sample(1);
    EXPECT_EQ(dial->writes, writes);
    EXPECT_THAT(dial->notes, IsEmpty());
    EXPECT_THROW(player->Sample(0, "Spin"), std::invalid_argument);
}

TEST_F(ClipTest, ALoopMakesItsCallsEveryRoundUnlessItIsPlayedOnce) {
    player->Play("Turn");
    RunFor(5);
    // Rounds of 2 s start at 0, 2 and 4 and end at 2 and 4. An end and the next start fall on the
    // same moment, so their order is left open.
    EXPECT_THAT(dial->notes, UnorderedElementsAre("start", "start", "start", "end", "end"));

    player->PlayOnce("Turn");
    RunFor(5);
    EXPECT_FALSE(player->IsPlaying());
    // Played once, the clip holds its last pose, where a loop would be back near 0.
    EXPECT_EQ(dial->GetTransform().LocalPosition().y, 10);
}

struct TimelineTest : EngineTest {
    TimelineTest() {
        // The timeline refers to the sound by name, so the asset is added before the object is
        // made.
        AddAsset("Score.yaml", "{type: Sound, length: 3, parts: [{pitch: A4}]}");
        director = Make(R"(
AudioSource: {}
Testing.Dial: {}
TimelineDirector:
  timeline:
    length: 6
    tracks: {Prop active: {0: false, 1: true, 5: false}}
    events: [{at: 0, call: Note, with: start}, {at: 3, call: Note, with: middle}]
    clips:
      - {at: 4, root: Prop, clip: {tracks: {level: {0: 20, 1: 30}}}}
      - {at: 1, root: Prop, speed: 0.5, clip: {tracks: {level: {0: 5, 1: 10}}}}
    sounds: [{at: 2, clip: Score, source: .}]
children: [{name: Prop, Testing.Dial: {}}]
)")
                       ->GetComponent<TimelineDirector>();
    }

    Handle<TimelineDirector> director;
};

TEST_F(TimelineTest, ThePoseDependsOnTheTimeAloneAndScrubbingRaisesNothing) {
    const Handle<Dial> prop = Find<Dial>("Prop");
    director->Play();
    // At speed 0 the director still applies its pose in each Step, but the time stays where it is
    // set.
    director->SetSpeed(0);
    // The times jump about so that no pose can lean on the one before. 4.5 is halfway through the
    // later clip, 0 takes the first pose of the earlier one, 9 is held at the end, 3.5 lies in the
    // gap and keeps 10. At 2 the half-speed clip is 0.5 s in, hence 7.5.
    for (const auto& [time, level, active] :
         {std::tuple{4.5, 25.0f, true}, {0, 5, false}, {9, 30, false}, {3.5, 10, true}, {2, 7.5f, true}}) {
        director->SetTime(time);
        Step();
        EXPECT_EQ(prop->level, level) << time;
        EXPECT_EQ(prop->Object().ActiveSelf(), active) << time;
        EXPECT_FALSE(Find<AudioSource>()->IsPlaying());
    }
    EXPECT_THAT(director->GetComponent<Dial>()->notes, IsEmpty());
}

TEST_F(TimelineTest, SoundKeepsInStepThroughPauseAndSeekAndTheEndIsHeld) {
    const Handle<AudioSource> source = Find<AudioSource>();
    director->Play();
    RunFor(3.5f);
    // The sound starts at 2, so at 3.5 it is 1.5 s in. The tolerance allows for a frame or two.
    EXPECT_NEAR(source->Time(), 1.5, 0.04);
    director->Pause();
    RunFor(1);
    EXPECT_FALSE(source->IsPlaying());

    director->Play();
    // The seek must carry the sound along: at 4.5 on the timeline it stands at 2.5, not at the 2
    // it would reach by playing on.
    director->SetTime(4);
    RunFor(0.5f);
    EXPECT_NEAR(source->Time(), 2.5, 0.04);
    RunFor(3);
    EXPECT_EQ(director->Time(), 6);
    EXPECT_EQ(Find<Dial>("Prop")->level, 30);
    EXPECT_THAT(director->GetComponent<Dial>()->notes, ElementsAre("start", "middle"));
}

} // namespace
} // namespace Testing
