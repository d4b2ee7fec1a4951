/*
 * Listens to the sound that the engine mixes by writing it to a WAV file and decoding that again.
 * One test wires the device and the file together in this process, the other runs the whole host
 * and kills it. Both read the file without relying on an orderly close.
 */
#include "backends/openal/OpenAlDevice.h"
#include "engine/audio/AudioDecoder.h"
#include "engine/audio/AudioListener.h"
#include "engine/runtime/Files.h"
#include "host/AudioOut.h"
#include "tests/support/EngineTest.h"
#include "tests/support/HostRun.h"

using namespace Vantel;

namespace Testing {
namespace {

using AudioOutTest = EngineTest;

TEST_F(AudioOutTest, ASourceToTheLeftIsLouderInTheLeftChannel) {
    OpenAlDevice device{Speakers::Off};
    Halcyra::AudioOut out{folder / "heard.wav"};
    engine->Attach<AudioDevice>(device);
    AudioListener::OnMix().Add([&](std::span<const float> mix) { out.Append(mix); });
    AddAsset("Hum.yaml", "{type: Sound, length: 1, parts: [{pitch: A3}]}");
    Make("AudioListener: {}");
    Make("{Transform: {position: [-1, 0, 1]}, AudioSource: {clip: Hum, playOnEnable: true, spatialBlend: 1}}");
    RunFor(0.5f);
    // The device and the file are locals, which go before the fixture does, so the engine has to
    // stop while they still exist.
    StopEngine();

    const AudioSamples heard = DecodeAudio(Files::Read(folder / "heard.wav")).value();
    Vec2 energy;
    // The samples of the two channels alternate, left first. Four times the energy means twice the
    // amplitude.
    for (std::size_t i = 0; i < heard.values.size(); ++i) energy[i % 2] += heard.values[i] * heard.values[i];
    EXPECT_GT(energy.x, 4 * energy.y);
}

TEST_F(AudioOutTest, TheFileLastsAsLongAsTheRunEvenIfThatIsCutShort) {
    HostRun run{folder / "data", {"--audio-out", folder / "heard.wav"}};
    ASSERT_TRUE(run.Do("wait 2")) << run.Errors();
    run.Kill();
    EXPECT_NEAR(DecodeAudio(Files::Read(folder / "heard.wav")).value().Seconds(), run.Lines().back().At("t").AsReal(),
                0.01);

    EXPECT_EQ((HostRun{folder / "data", {"--audio-out", folder / "missing/heard.wav"}}.Finish()), 2);
}

} // namespace
} // namespace Testing
