#include "engine/device/DeviceState.h"

#include <utility>

#include "engine/runtime/Engine.h"
#include "engine/runtime/Fault.h"

namespace Vantel {
namespace {

std::filesystem::path Absolute(const std::filesystem::path& path) {
    return std::filesystem::absolute(path).lexically_normal();
}

} // namespace

DeviceState& DeviceState::Current() {
    return Engine::Get<DeviceState>();
}

DeviceState::DeviceState() {
    const EngineOptions& options = Engine::Options();
    if (!options.settings.empty()) dataFolder = Absolute(options.settings).parent_path();
    packageFile = Absolute(options.package.empty() ? dataFolder / "package.vantel3d" : options.package);
    Hold(Quat{});
}

void DeviceState::Run(Phase phase) {
    if (phase != Phase::Input) return;
    for (const bool focus : std::exchange(_focusReports, {})) {
        if (std::exchange(_focus, focus) != focus) Contain([&] { onFocusChanged.Raise(focus); });
    }
}

void DeviceState::Hold(Quat cameraRotation) {
    // The sensor's world has z up, and its phone looks out of the screen where the camera looks out of the back.
    attitude = glm::inverse(FromEuler({90, 180, 0})) * cameraRotation * glm::inverse(FromEuler({0, 0, 180}));
    if (attitude.w < 0) attitude = -attitude;
}

} // namespace Vantel
