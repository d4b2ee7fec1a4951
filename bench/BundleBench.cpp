// What it costs to take a bundle whole: opening it, which reads every entry to its end, and checking every asset as
// the packer does, which a download passes before it is kept. On the packed hub, the largest bundle; run after a
// release build.

#include <filesystem>

#include <benchmark/benchmark.h>

#include "engine/assets/BundleCheck.h"
#include "engine/assets/BundleFile.h"
#include "engine/assets/Bundles.h"
#include "engine/runtime/Engine.h"

using namespace Vantel;

namespace {

const std::filesystem::path Built = std::filesystem::path{SOURCE_FOLDER} / "build/release";
const std::string Hub = (Built / "bundles/android/hub.vantel3d").string();

void OpenWhole(benchmark::State& state) {
    if (!std::filesystem::exists(Hub)) return state.SkipWithError("There is no release build.");
    for (auto _ : state) benchmark::DoNotOptimize(BundleFile::OpenFile(Hub));
    state.counters["MB"] = static_cast<double>(std::filesystem::file_size(Hub)) / 1e6;
}
BENCHMARK(OpenWhole)->Iterations(5)->Unit(benchmark::kMillisecond);

void CheckEveryAsset(benchmark::State& state) {
    if (!std::filesystem::exists(Hub)) return state.SkipWithError("There is no release build.");
    const Engine engine;
    Bundles::SetPackage(BundleFile::OpenFile((Built / "package.vantel3d").string()));
    for (auto _ : state) {
        BundleCheck check{BundleFile::OpenFile(Hub)};
        while (!check.Step(std::chrono::hours{1})) {
        }
        if (!check.Passed()) return state.SkipWithError(check.Error().c_str());
    }
}
BENCHMARK(CheckEveryAsset)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace
