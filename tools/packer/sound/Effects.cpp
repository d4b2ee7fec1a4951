#include "tools/packer/sound/Effects.h"

#include <numeric>

namespace Vantel::Sound {
namespace {

/// The level at which a sound counts as having died away: 60 dB down.
constexpr double Inaudible = 0.001;

/// Gives back what it was given a fixed number of frames before.
class Delay {
public:
    explicit Delay(std::size_t frames) : _values(frames) {}

    float Out() const { return _values[_next]; }

    void In(float value) {
        _values[_next] = value;
        if (++_next == _values.size()) _next = 0;
    }

    /// Smears the value in time without colouring it.
    float Diffuse(float value) {
        constexpr float Share = 0.6f;
        const float stored = value + Share * Out();
        const float result = Out() - Share * stored;
        In(stored);
        return result;
    }

private:
    std::vector<float> _values;
    std::size_t _next = 0;
};

/// One path of sound between the walls of the hall, which take the highs first.
struct Reflection {
    Delay path;
    float feedback;
    float dulled = 0;

    float Arrive() {
        dulled += 0.6f * (path.Out() - dulled);
        return dulled * feedback;
    }
};

} // namespace

void Add(const Echo& echo, Track& track) {
    const std::size_t gap = FramesIn(echo.time);
    const double repeats = echo.feedback > 0 ? 1 + std::ceil(std::log(Inaudible) / std::log(echo.feedback)) : 1;
    track.resize(track.size() + gap * static_cast<std::size_t>(repeats));

    const auto feedback = static_cast<float>(echo.feedback);
    const auto mix = static_cast<float>(echo.mix);
    Delay left(gap), right(gap);
    for (Frame& frame : track) {
        const Frame heard{left.Out(), right.Out()};
        left.In((frame[0] + frame[1]) / 2 + feedback * heard[1]);
        right.In(feedback * heard[0]);
        frame = {frame[0] + mix * heard[0], frame[1] + mix * heard[1]};
    }
}

void Add(const Reverb& reverb, Track& track) {
    // Primes, so that no two paths ring together.
    constexpr std::array<std::size_t, 8> PathFrames{1171, 1433, 1693, 1999, 2311, 2683, 3079, 3571};
    std::array diffusers{Delay(149), Delay(241), Delay(379), Delay(557)};
    std::vector<Reflection> reflections;
    for (const std::size_t frames : PathFrames) {
        const double seconds = static_cast<double>(frames) / SampleRate;
        reflections.push_back({Delay(frames), static_cast<float>(std::pow(Inaudible, seconds / reverb.time))});
    }

    track.resize(track.size() + FramesIn(reverb.time));
    const auto mix = static_cast<float>(reverb.mix / 2);
    std::array<float, PathFrames.size()> arrived{};
    for (Frame& frame : track) {
        float input = (frame[0] + frame[1]) / 2;
        for (Delay& diffuser : diffusers) input = diffuser.Diffuse(input);
        for (std::size_t i = 0; i < arrived.size(); ++i) arrived[i] = reflections[i].Arrive();

        // Each path feeds all the others, in shares that neither add nor lose energy.
        const float shared = std::accumulate(arrived.begin(), arrived.end(), 0.0f) * 2 / arrived.size();
        for (std::size_t i = 0; i < arrived.size(); ++i) {
            reflections[i].path.In(input + arrived[(i + 3) % arrived.size()] - shared);
            frame[i % 2] += (i % 4 < 2 ? mix : -mix) * arrived[i];
        }
    }
}

} // namespace Vantel::Sound
