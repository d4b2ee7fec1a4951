#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>

#include "engine/render/RenderSystem.h"
#include "engine/render/image/ImageCodec.h"
#include "engine/runtime/Files.h"
#include "host/script/Commands.h"

using namespace Vantel;

namespace Halcyra {
namespace {

constexpr int MaxTimedFrames = 10'000;

void Shot(Host& host, Arguments& arguments) {
    const std::filesystem::path file = std::filesystem::absolute(arguments.Rest());
    const auto picture = std::make_shared<std::optional<Pixmap>>();
    RenderSystem::Get().CaptureScreen([picture](const Pixmap& pixels) { *picture = pixels; });
    host.Step();
    if (!*picture) throw std::runtime_error("nothing was drawn");
    Files::WriteAtomically(file, EncodePng(**picture));
}

/// The processor time of all the process's threads, the rasteriser's among them, in milliseconds.
double ProcessorTime() {
    timespec time{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1000 + static_cast<double>(time.tv_nsec) / 1e6;
}

/// Draws that many frames, and reports what the median one took, and the median processor time of all threads,
/// which depends less on what else the machine runs. Reading the pixels back makes sure that a frame is finished.
void Draw(Host& host, Arguments& arguments) {
    using Timer = std::chrono::steady_clock;
    const int frames = Clamp(arguments.Number<int>(), 1, MaxTimedFrames);
    std::vector<double> times, work;
    for (int i = 0; i < frames; ++i) {
        const Timer::time_point start = Timer::now();
        const double busy = ProcessorTime();
        RenderSystem::Get().CaptureScreen([](const Pixmap&) {});
        host.Step();
        work.push_back(ProcessorTime() - busy);
        times.push_back(std::chrono::duration<double, std::milli>(Timer::now() - start).count());
    }
    const auto median = [](std::vector<double>& values) {
        std::ranges::nth_element(values, values.begin() + values.size() / 2);
        return std::round(values[values.size() / 2] * 1000) / 1000;
    };
    host.GetOutput().Write({{"draw_ms", median(times)}, {"cpu_ms", median(work)}});
}

} // namespace

void AddPictureCommands(Commands& commands) {
    commands["shot"] = Shot;
    commands["draw"] = Draw;
}

} // namespace Halcyra
