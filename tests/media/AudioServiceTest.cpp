/*
 * Tests two audio services on an engine whose OpenAL device has its speakers off. Sound is judged
 * by the peak of the mix, which the fixture collects through the listener's OnMix, and by the
 * number of child objects under the service, one for each live sound.
 */
#include "backends/openal/OpenAlDevice.h"
#include "core/results/NotSupported.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "media/audio/AudioService.h"
#include "media/twins/AudioService.h"
#include "tests/support/EngineTest.h"

using namespace Vantel;
using namespace Pelmar;

namespace {

class AudioServiceTest : public Testing::EngineTest {
public:
    AudioServiceTest() {
        engine->Attach<AudioDevice>(_device);
        AudioListener::OnMix().Add([this](std::span<const float> mix) {
            for (const float sample : mix) _peak = std::max(_peak, std::abs(sample));
        });
        AddAsset("Tone.yaml", "{type: Sound, length: 0.5, loop: true, peak: 0.5, parts: [{pitch: 440}]}");
    }
    // The engine has to stop here: the device and the peak that the mix handler writes to are
    // destroyed before the base class's destructor runs.
    ~AudioServiceTest() override { StopEngine(); }

    Handle<Services::AudioService> MakeHosts() {
        // The rows cover the cases of the tests: an id listed twice, an id without a clip, and two
        // descriptors, so that type 2 has none. Tone is marked as a loop, but a row without the
        // Looping type still ends after its 0.5 seconds.
        return Make(R"(
AudioListener: {}
Pelmar.Services.AudioService:
  _sfxTypeDescriptors: [{Type: Looping}, {Loop: true, FadeTime: 1}]
  _audioFiles:
    - {SFX: Instructions3DoFp0, Clip: Tone, Channel: Instructions}
    - {SFX: UI_Timeline, Clip: Tone, Type: Looping}
    - {SFX: UI_Tap_A, Clip: Tone, Speaker: Center, Volume: 0.25}
    - {SFX: UI_Tap_A, Clip: Tone}
    - {SFX: UI_Tap_B}
)")
            ->GetComponent<Services::AudioService>();
    }

    /// The loudest sample of the mix in that time.
    float Listen(float seconds) {
        _peak = 0;
        RunFor(seconds);
        return _peak;
    }

    static int Emitters(const Handle<Component>& service) { return service->GetTransform().ChildCount(); }

    // 22050 samples at 44100 a second last half a second. No row names this clip.
    const Shared<AudioClip> bare = MakeShared<AudioClip>("Bare", 22050, 1, 44100);

private:
    OpenAlDevice _device{Speakers::Off};
    float _peak = 0;
};

TEST_F(AudioServiceTest, ASoundPausedPastItsLengthResumes) {
    const auto audio = MakeHosts();
    EXPECT_EQ(audio->Play(SFX::Instructions3DoFp0)->Name(), "SoundEmitter_Tone");
    EXPECT_GT(Listen(0.1f), 0.1f);

    audio->PauseChannel(SFXChannel::Instructions);
    // Lets what was already on its way through the mix run out before the silence is measured.
    RunFor(0.2f);
    EXPECT_LT(Listen(1), 0.001f);

    audio->ResumeChannel(SFXChannel::Instructions);
    EXPECT_GT(Listen(0.2f), 0.1f);
    EXPECT_TRUE(audio->IsPlaying(SFX::Instructions3DoFp0));
    // The pause of 1.2 seconds does not count. The sound has played 0.1 + 0.2 seconds by now, and
    // 0.3 more take it past its 0.5.
    RunFor(0.3f);
    EXPECT_FALSE(audio->IsPlaying(SFX::Instructions3DoFp0));
    EXPECT_EQ(Emitters(audio), 0);
}

TEST_F(AudioServiceTest, AStoppedLoopFadesAndMutingOnlySilencesIt) {
    const auto audio = MakeHosts();
    audio->Play(SFX::UI_Timeline);
    const float rising = Listen(0.2f);
    const float full = Listen(2);
    // The fade of one second applies to the start too, so after 0.2 seconds the loop is at about a
    // fifth of its full level.
    EXPECT_LT(rising, full / 3);

    audio->Mute(true);
    RunFor(0.2f);
    EXPECT_LT(Listen(0.2f), 0.001f);
    audio->Mute(false);

    audio->Stop(SFX::UI_Timeline);
    // A stopped loop no longer counts as playing, although it can be heard until its fade ends.
    // Half a second in, it should be near half its level.
    EXPECT_FALSE(audio->IsPlaying(SFX::UI_Timeline));
    RunFor(0.5f);
    EXPECT_NEAR(Listen(0.1f), full / 2, full / 8);
    RunFor(0.5f);
    EXPECT_EQ(Emitters(audio), 0);

    audio->Play(SFX::UI_Timeline);
    // The service goes while its loop is still sounding, and the step carries the destruction out.
    audio->Object().Destroy();
    Step();
}

TEST_F(AudioServiceTest, OnlyStoppingItsChannelReachesABareClip) {
    const auto audio = MakeHosts();
    const auto source = audio->Play(bare, SFXType::SoundEffect, SFXChannel::Cinematic);
    audio->PauseAll();
    audio->PauseChannel(SFXChannel::Cinematic);
    // Pausing everything, pausing the channel and stopping by the id of runtime clips all leave a
    // bare clip playing.
    audio->Stop(SFX::RuntimeClip);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_TRUE(audio->IsPlaying(bare));
    EXPECT_FALSE(audio->IsPlaying(SFX::RuntimeClip));

    audio->StopChannel(SFXChannel::Cinematic);
    Step();
    EXPECT_FALSE(source);

    const auto loop = audio->Play(bare, SFXType::Looping, SFXChannel::App);
    audio->Play(SFX::UI_Timeline);
    audio->StopAll();
    Step();
    // The bare loop is gone after one step, while UI_Timeline has a second of fade and keeps its
    // emitter until then.
    EXPECT_FALSE(loop) << "A bare loop stops with the rest";
    EXPECT_FALSE(audio->IsPlaying(bare));
    EXPECT_FALSE(audio->IsPlaying(SFX::UI_Timeline));
    RunFor(1.1f);
    EXPECT_EQ(Emitters(audio), 0);
}

TEST_F(AudioServiceTest, TheBuildRefusesAServiceWithoutItsListener) {
    EXPECT_NO_THROW(MakeHosts()->Check());
    // The object from MakeHosts has a listener, but one elsewhere in the scene does not count.
    const auto deaf = Make("Pelmar.Services.AudioService: {}")->GetComponent<Services::AudioService>();
    EXPECT_THAT([&] { deaf->Check(); },
                testing::ThrowsMessage<DataError>(testing::HasSubstr("needs an AudioListener on its own object")));
}

TEST_F(AudioServiceTest, TheFirstRowOfAnIdIsPlayedOnItsSpeakerAlone) {
    const auto source = MakeHosts()->Play(SFX::UI_Tap_A);
    EXPECT_FLOAT_EQ(source->Volume(), 0.25f);
    // The mono tone becomes a clip of eight channels with sound in one of them, index 2 for
    // Center.
    ASSERT_EQ(source->Clip()->Channels(), 8);
    std::vector<float> frame(8);
    // Reads a frame inside the tone, as one where the wave crosses zero would fail Ne(0).
    ASSERT_TRUE(source->Clip()->ReadSamples(frame, 1025));
    EXPECT_THAT(frame, testing::ElementsAre(0, 0, testing::Ne(0), 0, 0, 0, 0, 0));
    EXPECT_THROW(Services::Extensions::ToChannelIdx(Services::SpeakerChannel::Stereo), NotSupported);
}

TEST_F(AudioServiceTest, AMissingRowClipOrDescriptorLeavesNoEmitter) {
    const auto audio = MakeHosts();
    EXPECT_FALSE(audio->Play(SFX::POV_Switch));
    EXPECT_FALSE(audio->Play(SFX::UI_Tap_B));
    // There are descriptors for types 0 and 1 only. This is the one call of the three that logs a
    // missing descriptor.
    EXPECT_FALSE(audio->Play(bare, SFXType{2}, SFXChannel::App));
    EXPECT_EQ(TakeLogged("no descriptor"), 1);
    EXPECT_EQ(Emitters(audio), 0);
}

TEST_F(AudioServiceTest, TheTwinMatchesKindAndIdAndPausesBareClipsToo) {
    using Venturis::Audio;
    const auto audio = Make("Pelmar.Venturis.AudioService: {_audioFiles: [{SFX: HoloHum, Type: Music, Clip: Tone}]}")
                           ->GetComponent<Venturis::AudioService>();
    // The row is of the kind Music, so the same id under SoundEffect finds nothing.
    audio->Play(Audio::SoundEffect, Venturis::SFXType::HoloHum);
    // The 0.25 is a delay, so there is no emitter yet.
    audio->Play(bare, 0.25f, Audio::VoiceOver);
    EXPECT_EQ(Emitters(audio), 0);
    audio->Play(Audio::Music, Venturis::SFXType::HoloHum);
    RunFor(0.3f);

    audio->PauseAll();
    RunFor(1);
    // The bare clip started at 0.25 and was paused at about 0.3. It would have ended during this
    // second if the pause had missed it; once resumed it runs out and leaves the music alone.
    EXPECT_EQ(Emitters(audio), 2);
    audio->ResumeAll();
    RunFor(1);
    ASSERT_EQ(Emitters(audio), 1);

    audio->Stop(Find<AudioSource>()->Clip());
    Step();
    EXPECT_EQ(Emitters(audio), 0);
}

} // namespace
