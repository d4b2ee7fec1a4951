#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "tools/packer/sound/Recipe.h"

namespace Vantel::Sound {

constexpr double Turn = 2 * std::numbers::pi;

/// A wave whose jumps are rounded off over two samples, so that high notes stay clean. Phases are in turns.
class Oscillator {
public:
    /// The same seed gives the same noise on every machine.
    Oscillator(Wave wave, double phase, std::uint32_t seed) : _wave(wave), _phase(phase), _noise(seed | 1) {}

    void SetFrequency(double hertz) { _step = std::min(hertz / SampleRate, 0.5); }

    double Next(double phaseShift = 0) {
        const double phase = Wrapped(_phase + phaseShift);
        _phase = Wrapped(_phase + _step);
        switch (_wave) {
            case Wave::Sine: return std::sin(static_cast<float>(phase * Turn));
            case Wave::Triangle: return 4 * std::abs(phase - 0.5) - 1;
            case Wave::Saw: return 2 * phase - 1 - Rounding(phase);
            case Wave::Square: return (phase < 0.5 ? 1 : -1) + Rounding(phase) - Rounding(Wrapped(phase + 0.5));
            case Wave::Noise: break;
        }
        _noise ^= _noise << 13;
        _noise ^= _noise >> 17;
        _noise ^= _noise << 5;
        return _noise / 2147483648.0 - 1;
    }

private:
    static double Wrapped(double phase) { return phase >= 0 && phase < 1 ? phase : phase - std::floor(phase); }

    double Rounding(double phase) const {
        if (phase < _step) return -(1 - phase / _step) * (1 - phase / _step);
        if (const double left = 1 - phase; left < _step) return (1 - left / _step) * (1 - left / _step);
        return 0;
    }

    Wave _wave;
    double _phase;
    double _step = 0;
    std::uint32_t _noise;
};

/// A state-variable filter of 12 dB an octave, which stays stable while it is swept.
class Filter {
public:
    struct Bands {
        double low, band, high;
    };

    void Tune(double hertz, double resonance) {
        _gain = std::tan(std::numbers::pi * std::min(hertz / SampleRate, 0.45));
        _damping = 1 / resonance;
        _scale = 1 / (1 + _gain * (_gain + _damping));
    }

    Bands Next(double input) {
        const double band = _scale * (_bandState + _gain * (input - _lowState));
        const double low = _lowState + _gain * band;
        _bandState = 2 * band - _bandState;
        _lowState = 2 * low - _lowState;
        return {low, _damping * band, input - _damping * band - low};
    }

private:
    double _gain = 0, _damping = 1, _scale = 1;
    double _bandState = 0, _lowState = 0;
};

} // namespace Vantel::Sound
