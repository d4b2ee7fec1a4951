/*
 * Picks the surface to draw on, a window or memory, builds the render device on it and feeds the
 * window's events to the controls once a frame.
 */
#include "host/window/Display.h"

#include <fmt/core.h>

#include "engine/device/Device.h"
#include "host/ExitStatus.h"
#include "host/Options.h"

using namespace Vantel;

namespace Halcyra {

// Open fills _window or _memory while _device is being initialised, so both must stay declared
// before _device.
Display::Display(const Options& options, PhonePose& pose) : _device(Open(options)), _controls(pose) {}

GlSurface& Display::Open(const Options& options) {
    const glm::ivec2 size{options.width, options.height};
    if (options.headless) return _memory.emplace(size);
    try {
        return _window.emplace(fmt::format("{} (F1 shows the keys)", Vantel::Device::ProductName), size);
    } catch (const DisplayError& error) {
        throw UsageError(fmt::format("{}. Use --headless to run without a window.", error.what()));
    }
}

void Display::ReadControls(float frameTime) {
    if (!_window) return;
    _window->Poll(_controls);
    _controls.Advance(frameTime);
}

} // namespace Halcyra
