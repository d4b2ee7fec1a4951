/*
 * Cooks sound recipes, decodes the result and measures the samples, so the encoding is tested
 * along with the synthesis. Times are in seconds, and the helpers turn them into sample positions
 * by the sound's own frequency.
 */
#include <gmock/gmock.h>

#include "engine/audio/AudioDecoder.h"
#include "tools/packer/Cooker.h"
#include "tools/packer/Yaml.h"

using namespace Vantel;
using namespace testing;

namespace {

AudioSamples Cook(std::string_view recipe) {
    const AssetContent content =
        Packer::FindCooker("Sound")->cook({.document = Packer::ParseYaml(recipe, "Beep.yaml")});
    return DecodeAudio(content.payload).value();
}

// The loudest sample from `from` up to, but not including, `to`. A window past the end of the
// sound throws.
float Peak(const AudioSamples& sound, double from, double to) {
    float peak = 0;
    for (auto i = static_cast<std::size_t>(from * sound.frequency); i < to * sound.frequency; ++i)
        peak = std::max(peak, std::abs(sound.values.at(i)));
    return peak;
}

// Counts the upward zero crossings, one a cycle for a simple wave. The count is whole, so a window
// of 0.4 s resolves steps of 2.5 Hz; tolerances must allow for that. It also reads one sample past
// the window.
double Pitch(const AudioSamples& sound, double from, double to) {
    int rises = 0;
    for (auto i = static_cast<std::size_t>(from * sound.frequency); i < to * sound.frequency; ++i)
        rises += sound.values.at(i) < 0 && sound.values.at(i + 1) >= 0;
    return rises / (to - from);
}

/// The sharpest bend anywhere, with the end joined to the start. A click is a sharp bend.
float SharpestBend(const AudioSamples& sound) {
    const std::vector<float>& v = sound.values;
    float sharpest = 0;
    // The second difference of three neighbours: zero on a straight slope, large at a jump. The
    // indices wrap, so the seam is measured too.
    for (std::size_t i = 0; i < v.size(); ++i)
        sharpest = std::max(sharpest, std::abs(v[i] - 2 * v[(i + 1) % v.size()] + v[(i + 2) % v.size()]));
    return sharpest;
}

TEST(SoundTest, NotesAndRestsComeAtTheirPitchesAndTimes) {
    // With a step of 0.5, A4 fills 0 to 1, the rest runs to 1.5, Bb5 to 2 and the plain 300 Hz to
    // 2.5. The windows keep clear of the edges.
    const AudioSamples sound = Cook("{peak: 0.5, parts: [{notes: 'A4:2 - Bb5 300', step: 0.5}]}");
    EXPECT_NEAR(Pitch(sound, 0.1, 0.9), 440, 2);
    EXPECT_EQ(Peak(sound, 1.1, 1.4), 0);
    EXPECT_NEAR(Pitch(sound, 1.55, 1.95), 932, 3);
    EXPECT_NEAR(Pitch(sound, 2.05, 2.45), 300, 3);
    EXPECT_NEAR(Peak(sound, 0, 2.5), 0.5, 0.001);
}

TEST(SoundTest, SweepsGlideAndFiltersCut) {
    // Halfway from 200 to 800 is 400, not 500: the glide moves by equal ratios.
    EXPECT_NEAR(Pitch(Cook("parts: [{pitch: {0: 200, 2: 800}, hold: 2}]"), 0.9, 1.1), 400, 6);
    const AudioSamples filtered = Cook("parts: [{pitch: 4000, hold: 1, lowPass: {0.2: 16000, 0.6: 400}}]");
    EXPECT_LT(Peak(filtered, 0.7, 0.9), Peak(filtered, 0, 0.2) / 50);
}

TEST(SoundTest, NothingClicksAtItsEndsOrAtTheSeamOfALoop) {
    for (const char* recipe : {"parts: [{wave: Sine, pitch: 101, attack: 0, hold: 0.1, release: 0}]",
                               "{length: 0.3, parts: [{pitch: 103, hold: 2}]}",
                               "{length: 0.73, loop: true, parts: [{pitch: 97, detune: 9, fm: {ratio: 1.5, depth: 1}, "
                               "tremolo: {rate: 3, depth: 0.4}}]}",
                               "{length: 1, loop: true, parts: [{notes: A2 E3, step: 0.5, attack: 0.1, release: 0.7}], "
                               "echo: {}, reverb: {}}"}) {
        EXPECT_LT(SharpestBend(Cook(recipe)), 0.01) << recipe;
    }
    // 100.5 cycles fit in this loop, so its end is half a cycle off its start and a plain overlap
    // would cancel out.
    const AudioSamples hum = Cook("{length: 1, loop: true, parts: [{pitch: 100.5}]}");
    EXPECT_GT(Peak(hum, 0.02, 0.03), 0.68) << "a drone does not dip where it overlaps itself";
}

TEST(SoundTest, ReverbRingsOnAndDiesAway) {
    const AudioSamples sound = Cook("{parts: [{wave: Noise, decay: 0.1}], reverb: {time: 2, mix: 1}}");
    // The noise itself has decayed well before 0.4 s; what sounds here is the reverb.
    EXPECT_GT(Peak(sound, 0.4, 0.5), 0.01);
    EXPECT_LT(Peak(sound, 1, 1.1), Peak(sound, 0.4, 0.5) / 3);
}

TEST(SoundTest, SpeechLastsAsLongAsItsWords) {
    EXPECT_THAT(Cook("parts: [{say: Turn slowly to look around you.}]").Seconds(), AllOf(Gt(1), Lt(4)));
}

// Keys are case-sensitive, so `lowpass` is refused. A bare pitch works in the loops above, which
// have a length; here nothing says how long it lasts.
TEST(SoundTest, ABadRecipeFailsAtItsLine) {
    for (const std::string part : {"{notes: H4}", "{notes: 'C4:0'}", "{pitch: 440}", "{hold: 1, lowpass: 300}",
                                   "{hold: 1, lowPass: 0}", "{hold: -1}"}) {
        EXPECT_THAT([&] { Cook("parts:\n  - " + part); }, ThrowsMessage<DataError>(StartsWith("Beep.yaml:2:"))) << part;
    }
}

} // namespace
