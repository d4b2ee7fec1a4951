#pragma once

#include "backends/gles/GlesDevice.h"
#include "backends/gles/HeadlessSurface.h"
#include "engine/device/DeviceState.h"
#include "engine/render/RenderSystem.h"
#include "tests/support/EngineTest.h"

namespace Testing {

/// An engine that draws on a small screen in memory.
class DrawingTest : public EngineTest {
public:
    explicit DrawingTest(glm::ivec2 screen = {64, 64}) : surface(screen) {
        Vantel::DeviceState::Current().screenWidth = screen.x;
        Vantel::DeviceState::Current().screenHeight = screen.y;
        engine->Attach<Vantel::RenderDevice>(device);
    }
    ~DrawingTest() override { StopEngine(); }

    /// Runs a frame, and gives its pixels.
    Vantel::Pixmap Shoot() {
        Vantel::Pixmap shot{1, 1};
        Vantel::RenderSystem::Get().CaptureScreen([&](const Vantel::Pixmap& screen) { shot = screen; });
        Step();
        return shot;
    }

    Vantel::HeadlessSurface surface;
    Vantel::GlesDevice device{surface};
};

/// Rasterisers differ by a few levels.
MATCHER_P3(IsRgb, r, g, b, "") {
    *result_listener << "which is " << +arg.r << ", " << +arg.g << ", " << +arg.b;
    return std::abs(arg.r - r) <= 3 && std::abs(arg.g - g) <= 3 && std::abs(arg.b - b) <= 3;
}

} // namespace Testing
