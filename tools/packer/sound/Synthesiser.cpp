/*
 * Plays all notes into one stereo track, adds the effects, and then shapes the end: a loop's tail
 * is folded onto its start, any other sound is cut and faded. Mixing down to mono and scaling come
 * after that, so that the peak is measured on what is really heard.
 */
#include "tools/packer/sound/Synthesiser.h"

#include <algorithm>

#include "tools/packer/sound/Effects.h"
#include "tools/packer/sound/Instrument.h"

namespace Vantel::Sound {
namespace {

/// The share of the peak below which the end of a sound is cut off.
constexpr float Silence = 0.001f;
/// The share of a sound, and the most seconds, over which its end fades.
constexpr double FadeShare = 0.05;
constexpr double LongestFade = 1.5;

float Loudness(const Frame& frame) {
    return std::max(std::abs(frame[0]), std::abs(frame[1]));
}

float Peak(const Track& track) {
    float peak = 0;
    for (const Frame& frame : track) peak = std::max(peak, Loudness(frame));
    return peak;
}

Track Perform(const Recipe& recipe) {
    Track track;
    std::uint32_t seed = 0;
    for (const Part& part : recipe.parts) {
        // Each note gets another seed, counted up from zero in a fixed order, so the result can be
        // repeated.
        for (const Note& note : part.notes) PlayNote(part, note, seed += 0x9E3779B9, track);
    }
    if (recipe.echo) Add(*recipe.echo, track);
    // Works on the track with its echoes, so these reverberate too.
    if (recipe.reverb) Add(*recipe.reverb, track);
    return track;
}

void WrapRound(Track& track, std::size_t length) {
    for (std::size_t i = length; i < track.size(); ++i) {
        // The remainder lets a tail run round more than once: with a length of 100, frame 250 is
        // added to frame 50.
        for (const int channel : {0, 1}) track[i % length][channel] += track[i][channel];
    }
    // Also fills a track that is too short with silence.
    track.resize(length);
}

// Searches from the back for the last frame above the floor. A silent track has none and gives 0.
std::size_t AudibleLength(const Track& track) {
    const float floor = Peak(track) * Silence;
    return track.rend() -
           std::find_if(track.rbegin(), track.rend(), [&](const Frame& frame) { return Loudness(frame) > floor; });
}

void FadeOut(Track& track, std::size_t length) {
    track.resize(length);
    // A sound of 2 seconds fades over 0.1; from 30 seconds on the fade stays at 1.5.
    const std::size_t fade = std::min(static_cast<std::size_t>(length * FadeShare), FramesIn(LongestFade));
    for (std::size_t i = 0; i < fade; ++i) {
        // `i` counts back from the end, so the very last frame becomes zero.
        for (float& sample : track[length - 1 - i]) sample *= static_cast<float>(i) / static_cast<float>(fade);
    }
}

} // namespace

AudioSamples Synthesise(const Recipe& recipe) {
    Track track = Perform(recipe);
    if (recipe.loop) {
        WrapRound(track, FramesIn(recipe.length.value()));
    } else {
        FadeOut(track, recipe.length ? FramesIn(*recipe.length) : AudibleLength(track));
    }
    if (!recipe.stereo) {
        for (Frame& frame : track) frame.fill(frame[0] + frame[1]);
    }

    const float peak = Peak(track);
    // A silent track stays silent instead of being divided by zero.
    const float gain = peak > 0 ? static_cast<float>(recipe.peak) / peak : 0;
    AudioSamples samples{recipe.stereo ? 2 : 1, SampleRate};
    samples.values.reserve(track.size() * samples.channels);
    for (const Frame& frame : track) {
        for (int channel = 0; channel < samples.channels; ++channel) samples.values.push_back(frame[channel] * gain);
    }
    return samples;
}

} // namespace Vantel::Sound
