// Parsing and LZW decoding on one thread, against giflib. The counter `speed_up` is the ratio of their CPU times,
// taken in turns so that both meet the same load. The target is 1.5.

#include <ctime>

#include <benchmark/benchmark.h>

#include "content/gif/GifParser.h"
#include "content/gif/Lzw.h"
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

void Compare(benchmark::State& state, const Giflib::Animation& animation) {
    const Bytes file = Giflib::Encode(animation);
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
    Compare(state, Giflib::DitheredPhoto(Width, Height, Frames));
}
BENCHMARK(GifDitheredPhoto)->Iterations(10)->Unit(benchmark::kMillisecond);

void GifFlatArt(benchmark::State& state) {
    Compare(state, Giflib::FlatArt(Width, Height, Frames));
}
BENCHMARK(GifFlatArt)->Iterations(10)->Unit(benchmark::kMillisecond);

} // namespace
