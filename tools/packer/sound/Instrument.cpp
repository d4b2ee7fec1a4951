/*
 * Renders a note as one strand of sound, or as three if the part is detuned, and adds them to what
 * the track already holds. A Strand works in blocks of 32 frames: it tunes its oscillators and
 * filters at the start of each, then makes the samples one by one while the gain of each side
 * glides from its value at the start of the block to that at the end.
 */
#include "tools/packer/sound/Instrument.h"

#include "tools/packer/sound/Signal.h"

namespace Vantel::Sound {
namespace {

/// Sweeps and envelopes are read once in this many frames.
constexpr std::size_t ControlFrames = 32;
constexpr double DroneOverlap = 0.05;
/// An attack or a release any shorter would click.
constexpr double ShortestRise = 0.002;
constexpr double ShortestFall = 0.008;

double Ratio(double cents) {
    return std::exp2(cents / 1200);
}

// The held time stops at the end of the hold, so the release falls from whatever level was
// reached, even partway up the attack. Halfway through a decay to a sustain of 0.5, the cube gives
// 0.125 and the level is 0.5625.
double Level(const Envelope& envelope, double time, double hold) {
    const auto falling = [](double elapsed, double span) {
        return elapsed < span ? std::pow(1 - elapsed / span, 3) : 0;
    };
    const double attack = std::max(envelope.attack, ShortestRise);
    const double held = std::min(time, hold);
    const double level = held < attack ? (1 - std::cos(held / attack * Turn / 2)) / 2
                                       : std::lerp(envelope.sustain, 1.0,
                                                   falling(held - attack, std::max(envelope.decay, ShortestFall)));
    return level * falling(time - held, std::max(envelope.release, ShortestFall));
}

/// One oscillator of a note, with its filters.
class Strand {
public:
    /// `side` is 0 for the main strand, and -1 or 1 for a detuned one.
    Strand(const Part& part, const Note& note, int side, std::uint32_t seed)
        : _part(part),
          _note(note),
          _side(side),
          _carrier(part.wave, (side + 3) % 3 / 3.7, seed),
          _modulator(Wave::Sine, 0, 0) {}

    void AddTo(Track& track) {
        const double tail = _part.drone ? DroneOverlap : std::max(_part.envelope.release, ShortestFall);
        const std::size_t first = FramesIn(_note.start);
        const std::size_t count = FramesIn(_note.hold + tail);
        track.resize(std::max(track.size(), first + count));

        Frame from = Gains(0);
        for (std::size_t block = 0; block < count; block += ControlFrames) {
            const std::size_t end = std::min(block + ControlFrames, count);
            const Frame to = Gains(static_cast<double>(end) / SampleRate);
            Tune(static_cast<double>(block) / SampleRate);
            for (std::size_t i = block; i < end; ++i) {
                const auto sample = static_cast<float>(Next(i));
                const float share = static_cast<float>(i - block) / static_cast<float>(end - block);
                for (const int channel : {0, 1}) {
                    track[first + i][channel] += sample * (from[channel] + (to[channel] - from[channel]) * share);
                }
            }
            // The next block starts from the gain where this one ended, as a step between them
            // could be heard as a click.
            from = to;
        }
    }

private:
    /// A drone must go round a whole number of times in its loop.
    double Fitted(double hertz) const {
        // A loop of 2 s at 110.3 Hz would hold 220.6 turns, so it gets 221, which is 110.5 Hz.
        return _part.drone ? std::max(1.0, std::round(hertz * _note.hold)) / _note.hold : hertz;
    }

    double Swing(const Wobble& wobble, double time) const { return std::sin(Turn * Fitted(wobble.rate) * time); }

    /// Tones add up in step where a drone overlaps itself, whereas noise adds up by its power.
    double DroneLevel(double time) const {
        // Laid over each other, the two fades add up to 1: after 0.02 s the start is at 0.4 and
        // the end at 0.6. For noise the sine makes their squares add up to 1 instead.
        const double level = std::clamp(std::min(time, _note.hold + DroneOverlap - time) / DroneOverlap, 0.0, 1.0);
        return _part.wave == Wave::Noise ? std::sin(level * Turn / 4) : level;
    }

    Frame Gains(double time) const {
        double gain = _part.drone ? DroneLevel(time) : Level(_part.envelope, time, _note.hold);
        gain *= _part.gain.Linear(time) * (1 - _part.tremolo.depth * (1 + Swing(_part.tremolo, time)) / 2);
        // The squares of 0.7, 0.5 and 0.5 add up to about 1, so three strands are about as strong
        // as one.
        if (_part.detune > 0) gain *= _side == 0 ? 0.7 : 0.5;
        // Pan from -1 to 1 becomes an angle from 0 to 90 degrees, which keeps the summed power of
        // both sides the same wherever the sound is. In the middle each side gets 0.707.
        const double angle = (std::clamp(_part.pan.Linear(time) + 0.7 * _side, -1.0, 1.0) + 1) * Turn / 8;
        return {static_cast<float>(gain * std::cos(angle)), static_cast<float>(gain * std::sin(angle))};
    }

    void Tune(double time) {
        const double pitch = _note.pitch.Exponential(time) * Ratio(_side * _part.detune);
        const double vibrato = Ratio(_part.vibrato.depth * Swing(_part.vibrato, time)) - 1;
        // Only the centre of the vibrato is fitted to the loop. Rounding the moving pitch would
        // turn its glide into jumps, of 0.5 Hz in a loop of 2 s.
        _carrier.SetFrequency(Fitted(pitch) + pitch * vibrato);
        _modulator.SetFrequency(Fitted(pitch * _part.fmRatio) + pitch * _part.fmRatio * vibrato);
        _fmTurns = _part.fmDepth ? _part.fmDepth.Linear(time) / Turn : 0;
        if (_part.lowPass) _lowPass.Tune(_part.lowPass.Exponential(time), _part.resonance);
        if (_part.highPass) _highPass.Tune(_part.highPass.Exponential(time), _part.resonance);
        if (_part.bandPass) _bandPass.Tune(_part.bandPass.Exponential(time), _part.resonance);
    }

    double Next(std::size_t frame) {
        double sample = 0;
        if (_part.recording.empty()) {
            sample = _carrier.Next(_part.fmDepth ? _fmTurns * _modulator.Next() : 0);
        } else if (frame < _part.recording.size()) {
            sample = _part.recording[frame];
        }
        // The filters run one after another, and are still fed silence once a recording has ended,
        // so that they can ring out.
        if (_part.lowPass) sample = _lowPass.Next(sample).low;
        if (_part.highPass) sample = _highPass.Next(sample).high;
        if (_part.bandPass) sample = _bandPass.Next(sample).band;
        return sample;
    }

    // Held by reference, so a strand must not outlive its part and note.
    const Part& _part;
    const Note& _note;
    int _side;
    Oscillator _carrier, _modulator;
    double _fmTurns = 0;
    Filter _lowPass, _highPass, _bandPass;
};

} // namespace

void PlayNote(const Part& part, const Note& note, std::uint32_t seed, Track& track) {
    Strand(part, note, 0, seed).AddTo(track);
    if (part.detune <= 0) return;
    Strand(part, note, -1, seed * 3).AddTo(track);
    Strand(part, note, 1, seed * 7).AddTo(track);
}

} // namespace Vantel::Sound
