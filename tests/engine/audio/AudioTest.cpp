/*
 * Plays generated clips and checks time, loudness, mixing, analysis and decoding without sound
 * hardware. Sources keep time by the engine's frames, so most tests need no device; those about
 * what is heard attach one that records the voices and counts the mixed frames. Times follow from
 * 60 frames a second, where the frame that starts playback adds nothing.
 */
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/Files.h"
#include "tests/support/EngineTest.h"
#include "tools/packer/Cooker.h"

using namespace Vantel;
using namespace testing;

namespace Testing {
namespace {

struct NotingDevice : AudioDevice {
    // Replaces the list each time, so a test sees the latest call. The voices are copied, as a
    // span owns nothing.
    void Play(std::span<const Voice> heard) override { voices.assign(heard.begin(), heard.end()); }
    // The span counts single samples, so it is divided by the channels to give frames.
    void Mix(std::span<const Voice>, std::span<float> frames) override { mixed += frames.size() / MixChannels; }

    std::vector<Voice> voices;
    std::size_t mixed = 0;
};

struct AudioTest : EngineTest {
    // 8000 frames at 8000 a second make one second of sound, which the times below rely on.
    AudioTest() { source->SetClip(MakeShared<AudioClip>("Second", 8000, 1, 8000)); }
    // The device is a member and is destroyed before the base class, so the engine that may be
    // using it has to stop first.
    ~AudioTest() override { StopEngine(); }

    NotingDevice device;
    Handle<AudioSource> source = Make("AudioSource: {}")->GetComponent<AudioSource>();
};

TEST_F(AudioTest, PlaybackFollowsTheUnscaledClockWithoutADevice) {
    Clock::SetScale(0);
    source->SetTime(0.25f);
    source->Play();
    // 15 of the 16 frames count: 0.25 + 15/60 = 0.5, although the scaled clock stands still.
    Step(16);
    EXPECT_NEAR(source->Time(), 0.5, 0.001);

    source->Pause();
    RunFor(2);
    EXPECT_FALSE(source->IsPlaying());
    source->Resume();
    source->SetLoop(true);
    source->SetPitch(2);
    // 24 frames at double pitch cover 0.8 s: from 0.5 that is 1.3, which the loop wraps to 0.3.
    Step(25);
    EXPECT_NEAR(source->Time(), 0.3, 0.001);

    source->SetLoop(false);
    RunFor(0.4f);
    EXPECT_FALSE(source->IsPlaying());
    source->Play();
    EXPECT_EQ(source->Time(), 0);
}

TEST_F(AudioTest, AOneShotOutlastsAChangeOfClipButNotDeactivation) {
    source->SetLoop(true);
    source->PlayOneShot(source->Clip());
    // The shot keeps the clip it began with, and ends after its one second although the source is
    // set to loop.
    source->SetClip(nullptr);
    RunFor(0.9f);
    EXPECT_TRUE(source->IsPlaying());
    RunFor(0.2f);
    EXPECT_FALSE(source->IsPlaying());

    source->PlayOneShot(MakeShared<AudioClip>("Second", 8000, 1, 8000));
    source->Object().SetActive(false);
    // Activating the object again does not bring the stopped shot back.
    source->Object().SetActive(true);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioTest, GainCountsInDistanceGroupAndListener) {
    engine->Attach<AudioDevice>(device);
    const auto listener = Make("AudioListener: {}")->GetComponent<AudioListener>();
    AudioListener::SetVolume(0.5f);
    // The source is 4 away. Full blend gives 1/4; half blend averages that with 1 to 0.625; a
    // maxDistance of 2 stops the fall at 1/2. Linear gives (5 - 4) / (5 - 3), and the custom curve
    // is read at 4/8, halfway to 0.2. The listener's volume then halves every gain.
    for (const auto& [fields, gain] : std::vector<std::pair<std::string, float>>{
             {"volume: 0.5, group: {volume: 0.5}", 0.25f},
             {"spatialBlend: 1", 0.25f},
             {"spatialBlend: 0.5", 0.625f},
             {"spatialBlend: 1, maxDistance: 2", 0.5f},
             {"spatialBlend: 1, rolloff: Linear, minDistance: 3, maxDistance: 5", 0.5f},
             {"spatialBlend: 1, rolloff: Custom, maxDistance: 8, rolloffCurve: {0: 0, 1: 0.2}", 0.1f}}) {
        const auto placed =
            Make("{Transform: {position: [0, 0, 4]}, AudioSource: {" + fields + "}}")->GetComponent<AudioSource>();
        placed->PlayOneShot(source->Clip());
        Step();
        EXPECT_THAT(device.voices, ElementsAre(Field(&Voice::gain, FloatEq(gain / 2)))) << fields;
        // Otherwise this shot would still be among the voices of the next case.
        placed->Stop();
    }

    source->Play();
    // With no listener nothing is handed to the device, but the source plays on.
    listener->SetEnabled(false);
    Step();
    EXPECT_THAT(device.voices, IsEmpty());
    EXPECT_TRUE(source->IsPlaying());
}

TEST_F(AudioTest, TheMixIsMadeOnlyWhileSomeoneTakesIt) {
    engine->Attach<AudioDevice>(device);
    RunFor(1);
    const ListenerId tap = AudioListener::OnMix().Add([](std::span<const float>) {});
    RunFor(1);
    AudioListener::OnMix().Remove(tap);
    RunFor(1);
    // Of the three seconds only the middle one has a taker, so the count is one second's worth of
    // frames.
    EXPECT_NEAR(device.mixed, AudioDevice::MixFrequency, 1);
}

TEST_F(AudioTest, TheSpectrumFindsAToneWrittenIntoOneChannel) {
    const auto clip = MakeShared<AudioClip>("Tone", 8000, 2, 8000);
    std::vector<float> samples(16000);
    // Samples of the two channels alternate, so 2 * i + 1 fills the second and leaves the first
    // silent. A period of 8 frames at 8000 a second is a tone of 1000 Hz.
    for (int i = 0; i < 8000; ++i) samples[2 * i + 1] = std::sin(2 * Pi * i / 8);
    // The data fills the whole clip, so it no longer fits when shifted by one and is refused.
    EXPECT_FALSE(clip->WriteSamples(samples, 1));
    EXPECT_FALSE(clip->ReadSamples(samples, 1));
    ASSERT_TRUE(clip->WriteSamples(samples));
    source->PlayOneShot(clip);
    RunFor(0.5f);

    std::vector<float> bands(100);
    source->ReadSpectrum(bands, 1);
    // 100 bands share 0 to 4000 Hz, 40 Hz each, which puts 1000 Hz at band 25.
    EXPECT_NEAR(bands[25], 0.359, 0.001);
    EXPECT_LT(bands[30], 0.001);
    source->ReadSpectrum(bands, 0);
    EXPECT_THAT(bands, Each(0));
}

TEST_F(AudioTest, EveryFormatDecodesAndADamagedFileDoesNoHarm) {
    for (const std::string name : {"a.wav", "a.aiff", "a.ogg", "a.mp3"}) {
        // Makes five seconds of stereo noise, the same each time thanks to the seed. This needs
        // ffmpeg on the machine.
        Packer::RunProgram(
            {"ffmpeg", "-v", "error", "-f", "lavfi", "-i", "anoisesrc=d=5:r=22050:seed=1", "-ac", "2", folder / name});
        const Bytes file = Files::Read(folder / name);
        const Shared<AudioClip> clip = AudioClip::Decode(file);
        ASSERT_TRUE(clip) << name;
        EXPECT_EQ(clip->Channels(), 2);
        EXPECT_EQ(clip->Frequency(), 22050);
        // Leaves room for the padding that lossy formats add.
        EXPECT_NEAR(clip->Length(), 5, 0.06);

        EXPECT_FALSE(AudioClip::Decode(ByteView{file}.first(10)));
        const Shared<AudioClip> half = AudioClip::Decode(ByteView{file}.first(file.size() / 2));
        // Half a file may be refused or give what is there, about 2.5 s, but must not claim the
        // full length.
        EXPECT_TRUE(!half || half->Length() < 3) << name;
    }
    EXPECT_FALSE(AudioClip::Decode({}));
}

} // namespace
} // namespace Testing
