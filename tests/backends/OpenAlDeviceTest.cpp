/*
 * Tests the OpenAL device by measuring what it mixes. The fixture listens to the mix and keeps the
 * highest level of either side; the tests play a made-up tone, change something, and compare the
 * peaks that `Listen` returns. The fixture's device has its speakers off, while the last test
 * attaches one that has them on but finds no hardware.
 */
#include "backends/openal/OpenAlDevice.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "tests/support/EngineTest.h"

using namespace Vantel;

namespace Testing {
namespace {

struct OpenAlDeviceTest : EngineTest {
    OpenAlDeviceTest() {
        engine->Attach<AudioDevice>(device);
        AudioListener::OnMix().Add([this](std::span<const float> mix) {
            // The mix is interleaved: even places are the left side, odd ones the right.
            for (std::size_t i = 0; i < mix.size(); ++i) peaks[i % 2] = std::max(peaks[i % 2], std::abs(mix[i]));
        });
    }
    // The device is a member of this class and goes before the base does, so the engine has to
    // stop while it still exists.
    ~OpenAlDeviceTest() override { StopEngine(); }

    /// Two seconds: a tone in one channel, then silence.
    static Shared<AudioClip> Tone(int channels, int channel) {
        AudioSamples samples{channels, 8000, std::vector<float>(16000 * channels)};
        // At 8000 frames a second this fills the first of two seconds, up to a level of 0.5, and
        // leaves the other channels at zero.
        for (int i = 0; i < 8000; ++i) samples.values[i * channels + channel] = std::sin(i * 0.3f) / 2;
        return MakeShared<AudioClip>("Tone", std::move(samples));
    }

    /// The peaks to the left and to the right, once a change has settled.
    Vec2 Listen() {
        Step(2);
        peaks = {};
        Step(3);
        return peaks;
    }

    OpenAlDevice device{Speakers::Off};
    Vec2 peaks;
    Handle<SceneObject> head = Make("AudioListener: {}");
    Handle<AudioSource> source =
        Make("{Transform: {position: [-1, 0, 0]}, AudioSource: {}}")->GetComponent<AudioSource>();
};

TEST_F(OpenAlDeviceTest, APlacedSoundIsLouderOnItsSideUnlessItIsSpreadAllRound) {
    source->SetSpatialBlend(1);
    source->PlayOneShot(Tone(1, 0));
    Vec2 heard = Listen();
    EXPECT_GT(heard.x, 3 * heard.y);

    // The cosine of 135 degrees is -0.71, so the head's right now points partly to negative x,
    // where the source is. It is off to the side at an angle, hence the smaller factor.
    head->GetTransform().SetEulerAngles({0, -135, 0});
    heard = Listen();
    EXPECT_GT(heard.y, 2 * heard.x);

    source->SetSpread(360);
    heard = Listen();
    // Silence would be equal on both sides too, so the level is checked first.
    EXPECT_GT(heard.x, 0.1f);
    EXPECT_NEAR(heard.x, heard.y, 0.01f);
}

TEST_F(OpenAlDeviceTest, TheMixFollowsSeeksAndPauses) {
    source->SetClip(Tone(1, 0));
    // Past the tone, which ends at one second, but still inside the clip.
    source->SetTime(1.1f);
    source->Play();
    EXPECT_LT(Listen().x, 0.001f);
    source->SetTime(0.5f);
    EXPECT_GT(Listen().x, 0.1f);
    source->Pause();
    // Had the clip moved on during the pause, it would stand at 1.5 seconds or later, and be
    // silent once resumed.
    RunFor(1);
    EXPECT_LT(Listen().x, 0.001f);
    source->Resume();
    EXPECT_GT(Listen().x, 0.1f);
    // Together with the steps spent listening, this takes the clip from 0.5 seconds past the end
    // of the tone.
    RunFor(0.4f);
    EXPECT_LT(Listen().x, 0.001f);
}

TEST_F(OpenAlDeviceTest, ClipsOfAnyChannelCountAreHeard) {
    for (int channels = 1; channels <= 8; ++channels) {
        source->SetClip(Tone(channels, 0));
        source->Play();
        const Vec2 heard = Listen();
        EXPECT_GT(heard.x, 0.03f) << channels;
        // The tone is in the first channel, so the left may not be the quieter side; the slack is
        // for layouts that play it equally on both, such as mono.
        EXPECT_GT(heard.x, heard.y - 0.001f) << channels;
    }
}

TEST_F(OpenAlDeviceTest, WithoutASoundDeviceItWarnsOnceAndRunsOn) {
    // ALSA with nothing to read its cards from: it and OpenAL would otherwise say so in many lines.
    setenv("ALSOFT_DRIVERS", "alsa", 1);
    setenv("ALSA_CONFIG_PATH", "/nonexistent", 1);
    OpenAlDevice speakers{Speakers::On};
    engine->Attach<AudioDevice>(speakers);
    testing::internal::CaptureStderr();
    source->PlayOneShot(Tone(1, 0));
    // The clip lasts two seconds and has to run out in time even though nothing plays it.
    EXPECT_TRUE(RunUntil([&] { return !source->IsPlaying(); }, 3));
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                testing::Not(testing::AnyOf(testing::HasSubstr("ALSA lib"), testing::HasSubstr("AL lib"))));
    EXPECT_EQ(TakeLogged("no sound device"), 1);
    // `speakers` is a local that goes before the fixture does, so the engine cannot wait for the
    // destructor to stop it.
    StopEngine();
}

} // namespace
} // namespace Testing
