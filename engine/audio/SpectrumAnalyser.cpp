/*
 * Takes twice as many samples as there are bands, tapers them and runs them through a Fourier
 * transform, whose lower half gives the bands. The weights, the transform and its buffers are made
 * once for one size, so `Add` needs as many bands as the constructor was given.
 */
#include "engine/audio/SpectrumAnalyser.h"

#include <kissfft.hh>

#include "engine/math/Math.h"

namespace Vantel {
namespace {

float Weight(SpectrumWindow window, float angle) {
    switch (window) {
        case SpectrumWindow::Hann: return 0.5f - 0.5f * std::cos(angle);
        case SpectrumWindow::BlackmanHarris:
            return 0.35875f - 0.48829f * std::cos(angle) + 0.14128f * std::cos(2 * angle) -
                   0.01168f * std::cos(3 * angle);
        case SpectrumWindow::Rectangular: break;
    }
    return 1;
}

} // namespace

struct SpectrumAnalyser::Plan {
    explicit Plan(std::size_t size) : transform(size, false), input(size), output(size) {}

    kissfft<float> transform;
    std::vector<std::complex<float>> input, output;
};

SpectrumAnalyser::SpectrumAnalyser(std::size_t bands, SpectrumWindow window)
    : _window(window), _weights(bands * 2), _plan(std::make_unique<Plan>(bands * 2)) {
    for (std::size_t i = 0; i < _weights.size(); ++i) _weights[i] = Weight(window, Pi * i / bands);
}

SpectrumAnalyser::~SpectrumAnalyser() = default;

void SpectrumAnalyser::Add(const AudioSamples& samples, std::size_t frame, int channel, float gain,
                           std::span<float> bands) {
    channel = Clamp(channel, 0, samples.channels - 1);
    const std::size_t frames = samples.Frames();
    for (std::size_t i = 0; i < _weights.size(); ++i) {
        // The middle weight falls on `frame` itself. With 512 bands, frame 0 and `i` 0 give an
        // index far above the frame count, which reads as silence.
        const std::size_t at = frame + i - bands.size(); // Before the start this wraps round to beyond the end.
        _plan->input[i] = at < frames ? samples.values[at * samples.channels + channel] * _weights[i] : 0;
    }
    _plan->transform.transform(_plan->input.data(), _plan->output.data());
    // A steady tone of amplitude 1 comes out as the number of bands times the window's mean, hence
    // the division.
    for (std::size_t i = 0; i < bands.size(); ++i)
        bands[i] += gain * std::sqrt(std::norm(_plan->output[i])) / bands.size();
}

} // namespace Vantel
