#include <algorithm>
#include <chrono>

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

/// Draws that many frames, and reports what the median one took. Reading the pixels back makes sure that it is
/// finished.
void Draw(Host& host, Arguments& arguments) {
    using Timer = std::chrono::steady_clock;
    std::vector<std::chrono::microseconds> times(Clamp(arguments.Number<int>(), 1, MaxTimedFrames));
    for (auto& time : times) {
        const Timer::time_point start = Timer::now();
        RenderSystem::Get().CaptureScreen([](const Pixmap&) {});
        host.Step();
        time = std::chrono::duration_cast<std::chrono::microseconds>(Timer::now() - start);
    }
    std::ranges::sort(times);
    host.GetOutput().Write({{"draw_ms", static_cast<double>(times[times.size() / 2].count()) / 1000}});
}

} // namespace

void AddPictureCommands(Commands& commands) {
    commands["shot"] = Shot;
    commands["draw"] = Draw;
}

} // namespace Halcyra
