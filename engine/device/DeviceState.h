#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "engine/device/Device.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/runtime/Subsystem.h"

namespace Vantel {

/// What `Device`, `Screen`, `Gyroscope` and `Storage` report, for a host or a test to set:
///
///     DeviceState::Current().online = false;
///
/// It starts as an Android phone that is held upright, with its data beside the stored settings.
struct DeviceState : Subsystem {
    static DeviceState& Current();

    DeviceState();
    void Run(Phase phase) override;

    bool HasFocus() const { return _focus; }
    /// Takes effect in the next frame.
    void SetFocus(bool focus) { _focusReports.push_back(focus); }

    /// Sets `attitude` to what the sensor reads when the back camera has this rotation in the scene's space.
    void Hold(Quat cameraRotation);

    Platform platform = Platform::Android;
    bool debugBuild = false;
    int screenWidth = 1080;
    int screenHeight = 2160;
    std::optional<Rect> safeArea; ///< The whole screen, without one.
    bool online = true;
    std::string language = "en-US";
    bool hasGyroscope = true;
    Quat attitude;
    std::filesystem::path dataFolder;
    std::filesystem::path packageFile;

    // What the app has asked for.
    bool gyroscopeEnabled = false;
    bool keepAwake = false;
    bool portraitLocked = false;
    int targetFrameRate = 0;
    Event<bool> onFocusChanged;

private:
    std::vector<bool> _focusReports;
    bool _focus = true;
};

} // namespace Vantel
