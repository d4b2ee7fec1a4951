/*
 * Plays, scrubs and taps through one experience and compares its position, the sound, the user's
 * view and the events it raises. The constructor builds a user and a scene of nodes and emitters,
 * ties them to a record with Setup_3DoF, and subscribes a log of event names. A director of 70
 * seconds with an offset of 10 leaves positions from 0 to 60, so director time is the position
 * plus 10. Tests set a position, step so that the components can react, and then compare the state
 * and the order of events.
 */
#include "engine/animation/TimelineDirector.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/runtime/Clock.h"
#include "shell/development/ExperienceTest.h"
#include "shell/experience/Experience.h"
#include "shell/experience/Node_Bts.h"
#include "shell/experience/Node_Character.h"
#include "shell/experience/User.h"
#include "tests/support/EngineTest.h"

using namespace Vantel;
using namespace Pelmar;
using testing::ElementsAre;

namespace {

class PlaybackTest : public Testing::EngineTest {
public:
    PlaybackTest() {
        AddAsset("Hum.yaml", "{type: Sound, length: 12, parts: [{pitch: 220}]}");
        user = Make(R"(
            Pelmar.User: {_rotationFollower: Follower}
            Camera: {}
            Pelmar.Services.MainCameraService: {_camera: .}
            children: [{name: Follower}])")
                   ->GetComponent<User>();
        // Detached from the user, the follower no longer inherits the user's own movement and
        // rotation.
        Find<Transform>("Follower")->SetParent({});
        Step(3);

        experience = Make(R"(
            Pelmar.Experience: {_timelineOffset: 10}
            TimelineDirector: {timeline: {length: 70}}
            children:
              - {name: Track, AudioSource: {clip: Hum}, Pelmar.Emitter: {_sources: [.]}}
              - {name: Secret, Pelmar.Node_Bts: {}}
              - name: Left
                Transform: {position: [-2, 1, 4]}
                AudioSource: {}
                Pelmar.Emitter: {_sources: [.]}
                Pelmar.Node_Character: {_inHeadAudio: [.], _characterAudioEmitter: ., _lookAtTarget: Right}
              - {name: Right, Transform: {position: [2, 0, 4]}, Pelmar.Node: {}}
              - name: Spectator
                CanvasGroup: {}
                Pelmar.Emitter: {}
                Pelmar.Node_Spectator3DoF: {_nodeA: Left, _nodeB: Right, _characterAudioEmitter: .})")
                         ->GetComponent<Experience>();
        record->Type = ExperienceType::ThreeDoF;
        // The record must be filled before the setup call, since an experience refuses a record
        // whose nodes do not match those in its scene.
        record->BtsNodes = {{.Tag = "secret", .CompletionAutoCollect = 20}};
        experience->Setup_3DoF(user, record);

        // The returned lambda keeps the bare pointer, which is fine for the string literals passed
        // here. Its generic parameter lets one helper serve events with different argument types.
        const auto note = [this](const char* name) { return [this, name](const auto&) { events.push_back(name); }; };
        experience->Evt_TimelinePlay.Add(note("play"));
        experience->Evt_TimelinePause.Add(note("pause"));
        experience->Evt_TimelineReset.Add(note("reset"));
        experience->Evt_TimelineComplete.Add(note("complete"));
        experience->Evt_CollectedBts.Add(
            [this](const auto&, bool tapped) { events.push_back(tapped ? "tap" : "node"); });
        Step();
    }

    Handle<User> user;
    Handle<Experience> experience;
    // Created by its initializer, so it already exists when the constructor body fills it in.
    Shared<ExperienceData> record = MakeShared<ExperienceData>();
    std::vector<std::string> events;
};

TEST_F(PlaybackTest, PositionsRunFromTheOffsetAndEmittersFollowTheDirector) {
    const auto track = Find<AudioSource>("Track");
    EXPECT_TRUE(experience->Paused());
    experience->FirstPlay();
    // Position 0 is director time 10, so the emitter starts its clip 10 seconds in.
    EXPECT_NEAR(track->Time(), 10, 0.01);
    // With true as the second argument the 0.9 is not used and the position stays at 0. The later
    // call with false does jump, to 0.5.
    experience->Play(0.9f, true, false);
    EXPECT_EQ(experience->Time(), 0);

    experience->Pause(true);
    EXPECT_FALSE(track->IsPlaying());
    experience->Play(0.5f, false, false);
    // Half of the 60 playable seconds is 30, plus the offset of 10. The clip is 12 seconds long
    // and has nothing left to play at 40, so the track stays silent.
    EXPECT_DOUBLE_EQ(Find<TimelineDirector>()->Time(), 40);
    EXPECT_FLOAT_EQ(experience->Time01(), 0.5f);
    EXPECT_FALSE(track->IsPlaying());

    experience->Reset();
    EXPECT_EQ(experience->Time(), 0);
    // Neither Play call adds an event; the single "play" comes from FirstPlay.
    EXPECT_THAT(events, ElementsAre("play", "pause", "reset"));
}

TEST_F(PlaybackTest, TheVolumeFadesAtBothEndsAndIsRestoredOnPausingAndLeaving) {
    experience->FirstPlay();
    // One second from either end gives half the volume, and the middle gives all of it.
    for (const auto& [time, volume] : {std::pair{1.0f, 0.5f}, {30, 1}, {59, 0.5f}}) {
        experience->SetTime(time);
        Step();
        EXPECT_FLOAT_EQ(AudioListener::Volume(), volume) << time;
    }
    // The position is still near 59, where the fade would hold the volume at one half. Pausing has
    // to bring the listener back to 1, because its volume is global.
    experience->Pause(false);
    Step();
    EXPECT_EQ(AudioListener::Volume(), 1);

    experience->Reset();
    Step(5);
    experience->Object().Destroy();
    Step();
    EXPECT_EQ(AudioListener::Volume(), 1);
}

TEST_F(PlaybackTest, AStandstillIsCompletionOnlyAtTheEnd) {
    experience->FirstPlay();
    // At scale 0 the position stops advancing, and this must not be mistaken for having reached
    // the end.
    Clock::SetScale(0);
    Step(5);
    EXPECT_FALSE(experience->Paused());

    Clock::SetScale(1);
    experience->SetTime(59.5f);
    RunFor(1);
    EXPECT_TRUE(experience->Paused());
    // The jump to 59.5 passes 20, so the hidden node collects itself before the end at 60 is
    // reached.
    EXPECT_THAT(events, ElementsAre("play", "node", "complete"));
}

TEST_F(PlaybackTest, AScrubGlidesAndEndsAsItBegan) {
    experience->StartScrub();
    experience->Scrub(0.25f);
    Step();
    // A quarter of 60 is 15, and one frame covers half of the way there from 0.
    EXPECT_FLOAT_EQ(experience->Time(), 7.5f);
    experience->StopScrub();
    EXPECT_TRUE(experience->Paused());

    // A negative position means playing on from the current one, here 7.5.
    experience->Play(-1, false, false);
    experience->StartScrub();
    Step(10);
    // Ten frames pass without any advance, so a press holds playback still. Nor does the glide
    // towards the earlier target of 15 resume.
    EXPECT_FLOAT_EQ(experience->Time(), 7.5f) << "a press that does not move the slider";
    experience->StopScrub();
    EXPECT_FALSE(experience->Paused());
    EXPECT_TRUE(events.empty());
}

TEST_F(PlaybackTest, ANodeCollectsItselfOnceAfterItsTimeAndAnswersEveryTap) {
    // The time has to be passed, not just met: 20 collects nothing and 20.1 does. Three further
    // frames add no second "node", while a tap is still answered. The experience is paused
    // throughout.
    experience->SetTime(20);
    Step();
    EXPECT_TRUE(events.empty());
    experience->SetTime(20.1f);
    Step(3);
    Find<Node_Bts>()->ButtonEvt_Tapped();
    EXPECT_THAT(events, ElementsAre("node", "tap"));
}

TEST_F(PlaybackTest, ATapTakesACharactersViewAndASecondGivesItBack) {
    const auto expectView = [&](Vec3 position, float yaw, bool selected) {
        // Gives the view a second to glide to its place before it is compared.
        RunFor(1);
        EXPECT_LT(glm::distance(user->GetTransform().Position(), position), 0.01f);
        // DeltaAngle compares across the wrap, so a yaw of 359.95 counts as close to 0.
        EXPECT_NEAR(DeltaAngle(user->GetTransform().EulerAngles().y, yaw), 0, 0.1);
        EXPECT_EQ(Find<AudioSource>("Left")->Volume(), selected ? 1 : 0);
        EXPECT_EQ(Find<AudioSource>("Left")->Spread(), selected ? 360 : 0);
        EXPECT_EQ(Find<CanvasGroup>()->Alpha(), selected ? 0 : 1);
    };
    // Unselected, the user stands midway between the characters at x = -2 and x = 2. Selected, the
    // user takes the place of Left and turns 90 degrees towards Right. The height stays 0 in both,
    // although Left is at 1.
    expectView({0, 0, 4}, 0, false);
    Find<Node_Character>()->ButtonEvt_Tapped();
    expectView({-2, 0, 4}, 90, true);
    Find<Node_Character>()->ButtonEvt_Tapped();
    expectView({0, 0, 4}, 0, false);
}

TEST_F(PlaybackTest, ARecordWithOtherNodesIsRefused) {
    record->BtsNodes.clear();
    EXPECT_THROW(experience->Setup(user, record), std::runtime_error);
}

TEST(ExperienceHarness, ShowsMinutesSecondsAndMilliseconds) {
    // 75.25 seconds are 1 minute, 15 seconds and 250 milliseconds. Negative times show as zero.
    EXPECT_EQ(ExperienceTest::FormatTime(75.25f), "01:15:250");
    EXPECT_EQ(ExperienceTest::FormatTime(-1), "00:00:000");
}

} // namespace
