/*
 * Measures how long an emitter's audio source sounds while a user is moved about. MakeEmitter
 * builds the user, the emitter and its source, and WalkTo sets the user at a new x and adds up the
 * sounding time of the next 120 frames. The clips last 0.2 and 0.6 seconds, so the time heard
 * tells which clip played and how often.
 */
#include "shell/emitters/FootstepsEmitter.h"
#include "shell/emitters/ProximityEmitter.h"
#include "shell/experience/User.h"
#include "tests/support/EngineTest.h"

using namespace Vantel;
using namespace Pelmar;

namespace {

class EmitterTest : public Testing::EngineTest {
public:
    void MakeEmitter(std::string_view type, std::string_view data) {
        AddAsset("Short.yaml", "{type: Sound, length: 0.2, parts: [{pitch: 440}]}");
        AddAsset("Long.yaml", "{type: Sound, length: 0.6, parts: [{pitch: 220}]}");
        // The user starts at x = 10, and the emitter, given no transform, stands at the origin. An
        // activation distance of 3 is thus not met at the start.
        user = Make("{Pelmar.User: {}, Transform: {position: [10, 0, 0]}}")->GetComponent<User>();
        Make(
            fmt::format("Pelmar.{}: {{_sources: [Source], _emitterData: {{{}}}}}\n"
                        "children: [{{name: Source, AudioSource: {{spatialBlend: 1}}}}]",
                        type, data));
        source = Find<AudioSource>();
        Find<UserEmitter>()->SetUser(user);
        Step(2);
    }

    /// Answers for how long the source sounds in the next two seconds.
    float WalkTo(float x) {
        // The move is a single jump, so all of the distance falls within one frame.
        user->GetTransform().SetPosition({x, 0, 0});
        float heard = 0;
        for (int frame = 0; frame < 120; ++frame) {
            Step();
            if (source->IsPlaying()) heard += FrameTime;
        }
        return heard;
    }

    Handle<User> user;
    Handle<AudioSource> source;
};

TEST_F(EmitterTest, AProximityEmitterPlaysOnceForEachVisit) {
    MakeEmitter("ProximityEmitter", "AudioClips: [Short], ActivateDistance: 3, MinCooldown: 0.5, MaxCooldown: 1");
    // Exactly 3 away is still outside. At 2 the clip plays once, at 1 the visit continues in
    // silence, and leaving to 5 makes the next approach count as new.
    EXPECT_EQ(WalkTo(3), 0);
    EXPECT_NEAR(WalkTo(2), 0.2, 0.04);
    EXPECT_EQ(WalkTo(1), 0);
    EXPECT_EQ(WalkTo(5), 0);
    EXPECT_NEAR(WalkTo(0), 0.2, 0.04);
}

TEST_F(EmitterTest, ALoopGoesOnWithPausesUntilTheUserLeaves) {
    MakeEmitter("ProximityEmitter",
                "AudioClips: [Short], ActivateDistance: 3, MinCooldown: 0.5, MaxCooldown: 0.5, Loop: true");
    // A clip of 0.2 and a pause of 0.5 repeat every 0.7 seconds, so plays start at 0, 0.7 and 1.4
    // and give 0.6 in all.
    EXPECT_NEAR(WalkTo(0), 0.6, 0.08);
    EXPECT_EQ(WalkTo(5), 0);
}

TEST_F(EmitterTest, WithoutADistanceItPlaysWithTheTimeline) {
    MakeEmitter("ProximityEmitter", "AudioClips: [Long, Short]");
    EXPECT_EQ(WalkTo(0), 0);
    Find<Emitter>()->Play(0.25f);
    // Starting 0.25 into the clip of 0.6 leaves 0.35, and the second clip does not follow.
    EXPECT_NEAR(WalkTo(0), 0.35, 0.04);
}

TEST_F(EmitterTest, FootstepsTakeTheirClipsInTurn) {
    MakeEmitter("FootstepsEmitter", "AudioClips: [Short, Long], Loop: true");
    // From x = 10, a distance of 0.9 is too short for a step and 1.5 is enough. The jump of 2 from
    // 13 to 15 still sounds one clip, and the third step returns to the first clip.
    EXPECT_EQ(WalkTo(10.9f), 0);
    EXPECT_NEAR(WalkTo(11.5f), 0.2, 0.04);
    EXPECT_NEAR(WalkTo(13), 0.6, 0.04);
    EXPECT_NEAR(WalkTo(15), 0.2, 0.04);
}

TEST_F(EmitterTest, WithoutClipsALoopIsSilentAndEnds) {
    MakeEmitter("FootstepsEmitter", "Loop: true");
    EXPECT_EQ(WalkTo(0), 0);
    // With nothing to play, the loop's routine must end rather than keep running unheard.
    EXPECT_EQ(RoutineCount(), 0);
}

} // namespace
