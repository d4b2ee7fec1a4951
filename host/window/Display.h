#pragma once

#include <optional>

#include "backends/gles/GlesDevice.h"
#include "backends/gles/HeadlessSurface.h"
#include "host/window/WindowControls.h"

namespace Halcyra {

struct Options;

/// Where the phone's screen is drawn: in a window, with its controls, or in memory.
class Display {
public:
    /// Throws a `UsageError` when a window is wanted and none can be opened.
    Display(const Options& options, PhonePose& pose);

    Vantel::RenderDevice& Device() { return _device; }

    /// Passes on what the user has done. Call it before each frame.
    void ReadControls(float frameTime);
    /// Whether the user has closed the window; never, headless.
    bool Closed() const { return _controls.Closed(); }

private:
    Vantel::GlSurface& Open(const Options& options);

    std::optional<Vantel::SdlWindow> _window;
    std::optional<Vantel::HeadlessSurface> _memory;
    Vantel::GlesDevice _device;
    WindowControls _controls;
};

} // namespace Halcyra
