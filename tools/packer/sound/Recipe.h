#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Vantel::Sound {

constexpr int SampleRate = 44100;

enum class Wave { Sine, Triangle, Saw, Square, Noise };

/// A number that changes over the seconds since its note began. Before its first point and after its last it stands.
struct Sweep {
    std::vector<std::pair<double, double>> points; ///< Time and value, in order of time.

    explicit operator bool() const { return !points.empty(); }
    double Linear(double time) const;
    /// Moves by equal ratios in equal times, as the ear hears a frequency.
    double Exponential(double time) const;
};

/// Times in seconds. `sustain` is the level to which the decay falls.
struct Envelope {
    double attack = 0.005;
    double decay = 0;
    double sustain = 1;
    double release = 0.03;
};

struct Wobble {
    double rate = 0; ///< Hertz.
    double depth = 0;
};

struct Note {
    double start = 0;
    double hold = 0; ///< Seconds until its release begins.
    Sweep pitch;
};

/// One instrument and what it plays.
struct Part {
    Wave wave = Wave::Sine;
    std::vector<float> recording; ///< When there is one, it is played in place of the wave.
    std::vector<Note> notes;
    bool drone = false; ///< Its one note sounds all through a loop, with no beginning or end.
    Envelope envelope;
    Sweep gain{{{0, 1}}};
    Sweep pan{{{0, 0}}};
    double detune = 0; ///< Cents by which two more oscillators, one to each side, lie above and below.
    double fmRatio = 1;
    Sweep fmDepth;  ///< Radians of phase.
    Wobble vibrato; ///< Its depth is in cents.
    Wobble tremolo; ///< Its depth is the share of the gain that comes and goes.
    Sweep lowPass, highPass, bandPass;
    double resonance = 0.7;
};

struct Echo {
    double time = 0.25;
    double feedback = 0.35;
    double mix = 0.3;
};

struct Reverb {
    double time = 1.5; ///< Seconds to die away.
    double mix = 0.25;
};

/// Everything that makes one sound.
struct Recipe {
    std::optional<double> length; ///< Seconds; without it the sound lasts until it has died away.
    bool loop = false;
    bool stereo = false;
    double peak = 0.7;
    std::vector<Part> parts;
    std::optional<Echo> echo;
    std::optional<Reverb> reverb;
};

} // namespace Vantel::Sound
