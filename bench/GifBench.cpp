// GIFs. `Gif*` decode on one thread against giflib: the counter `speed_up` is the ratio of their CPU times, taken in
// turns so that both meet the same load; the target is 2.2. `GifLoad*` turn a GIF into textures in a running engine, as
// a scene would, and count the longest frame of the main thread, in its own processor time; the target is 4 ms.

#include <ctime>

#include <benchmark/benchmark.h>

#include "content/gif/Flipreel.h"
#include "content/gif/GifParser.h"
#include "content/gif/Lzw.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneObject.h"
#include "tests/content/Giflib.h"

namespace {
using namespace Pelmar::Common;
using Giflib::Bytes;

constexpr int Width = 480;
constexpr int Height = 270;
constexpr int Frames = 100;

std::vector<Bytes> Decode(std::span<const std::uint8_t> file) {
    GifData gif;
    GifParser::SetGifData(file, gif);
    std::vector<Bytes> frames;
    for (const ImageBlock& image : gif.m_imageBlockList) frames.push_back(Lzw::GetDecodedData(image));
    return frames;
}

double CpuMilliseconds(auto decode, const Bytes& file) {
    const std::clock_t start = std::clock();
    benchmark::DoNotOptimize(decode(file));
    return 1000.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
}

void Compare(benchmark::State& state, const Giflib::Animation& animation, const Bytes& file) {
    if (Decode(file) != animation.Frames) return state.SkipWithError("The frames were decoded wrongly.");

    double ours = 0;
    double theirs = 0;
    for (auto _ : state) {
        ours += CpuMilliseconds(Decode, file);
        theirs += CpuMilliseconds(Giflib::Decode, file);
    }
    state.counters["ours_ms"] = {ours, benchmark::Counter::kAvgIterations};
    state.counters["giflib_ms"] = {theirs, benchmark::Counter::kAvgIterations};
    state.counters["speed_up"] = theirs / ours;
}

void GifDitheredPhoto(benchmark::State& state) {
    const Giflib::Animation animation = Giflib::DitheredPhoto(Width, Height, Frames);
    Compare(state, animation, Giflib::Encode(animation));
}
BENCHMARK(GifDitheredPhoto)->Iterations(10)->Unit(benchmark::kMillisecond);

void GifFlatArt(benchmark::State& state) {
    const Giflib::Animation animation = Giflib::FlatArt(Width, Height, Frames);
    Compare(state, animation, Giflib::Encode(animation));
}
BENCHMARK(GifFlatArt)->Iterations(10)->Unit(benchmark::kMillisecond);

void GifPhotograph(benchmark::State& state) {
    const Giflib::Animation animation = Giflib::Photograph(1920, 1080, 2);
    Compare(state, animation, Giflib::Encode(animation));
}
BENCHMARK(GifPhotograph)->Iterations(10)->Unit(benchmark::kMillisecond);

/// The same from an encoder that goes on with a full code table for a while before it clears it.
void GifPhotographDeferredClear(benchmark::State& state) {
    const Giflib::Animation animation = Giflib::Photograph(1920, 1080, 2);
    Compare(state, animation, Giflib::EncodeDeferringTheClear(animation, 2000));
}
BENCHMARK(GifPhotographDeferredClear)->Iterations(10)->Unit(benchmark::kMillisecond);

class Host final : public Vantel::Component {};

/// The main thread's own time, which other work on the machine does not lengthen.
double Milliseconds(auto work) {
    const auto now = [] {
        timespec time{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
        return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
    };
    const double start = now();
    work();
    return now() - start;
}

/// Frames of 1/60 s, back to back, until `done`. The longest of them, in milliseconds of the main thread's time.
double LongestFrame(Vantel::Engine& engine, const bool& done) {
    double longest = 0;
    while (!done) longest = std::max(longest, Milliseconds([&] { engine.Step(1.0f / 60); }));
    return longest;
}

/// The longest frame while the file is decoded into textures, and while the textures are made again from the record
/// that a frame cache file holds (which the fetch service reads on a worker).
void Load(benchmark::State& state, const Giflib::Animation& animation) {
    const Bytes file = Giflib::Encode(animation);
    double decoding = 0, rebuilding = 0;
    for (auto _ : state) {
        Vantel::Engine engine;
        const auto host = Vantel::SceneObject::Create("Host")->AddComponent<Host>();
        bool done = false;
        Vantel::Shared<UncompressedGIF> record;
        Textures kept; // As a caller would, so that they are not freed during the frames.
        // A routine's first step runs in the frame of the call that starts it. The fetch service hands over its bytes.
        Bytes bytes = file;
        decoding =
            std::max(decoding, Milliseconds([&] {
                         host->StartRoutine(Pelmar::Services::Flipreel::Co_GetGIFTextures(
                             host, std::move(bytes), [&](const Textures& textures, const auto& decoded, const auto&) {
                                 done = true;
                                 record = decoded;
                                 kept = textures;
                                 if (textures.size() != animation.Frames.size())
                                     state.SkipWithError("The textures were not made.");
                             }));
                     }));
        decoding = std::max(decoding, LongestFrame(engine, done));

        done = false;
        Textures rebuilt;
        rebuilding = std::max(rebuilding, Milliseconds([&] {
                                  host->StartRoutine(GifDecoder::GetGIFTextures(record, [&](const Textures& textures) {
                                      done = true;
                                      rebuilt = textures;
                                  }));
                              }));
        rebuilding = std::max(rebuilding, LongestFrame(engine, done));
    }
    state.counters["decode_longest_frame_ms"] = decoding;
    state.counters["rebuild_longest_frame_ms"] = rebuilding;
}

void GifLoadAnimation(benchmark::State& state) {
    Load(state, Giflib::DitheredPhoto(Width, Height, 380));
}
BENCHMARK(GifLoadAnimation)->Iterations(3)->Unit(benchmark::kMillisecond);

void GifLoadPicture(benchmark::State& state) {
    Load(state, Giflib::Photograph(1152, 864));
}
BENCHMARK(GifLoadPicture)->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace
