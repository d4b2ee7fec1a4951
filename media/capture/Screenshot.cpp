/*
 * Saves the drawn screen as a PNG, and opens a folder in the system's file browser.
 */
#include "media/capture/Screenshot.h"

#include <fmt/chrono.h>

#include "engine/device/Device.h"
#include "engine/device/Storage.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/image/ImageCodec.h"
#include "engine/runtime/Files.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Strings.h"

using namespace Vantel;

void Screenshot::Capture() {
    // The name is fixed when the capture is asked for, before the pixels arrive. Dashes separate
    // the time, since Windows allows no colon in a file name.
    const std::string file =
        fmt::format("{}{:%Y-%m-%dT%H-%M-%S}.png", ScreenshotFolderPath, fmt::localtime(std::time(nullptr)));
    RenderSystem::Get().CaptureScreen([file](const Pixmap& screen) {
        Files::WriteAtomically(file, EncodePng(screen));
        Log::Info("Screenshot Captured : [{}]", file);
    });
}

void Screenshot::ShowExplorerWindow(const std::string& path) {
    const std::string joined = Strings::ReplaceAll(Storage::PackageFile() + path, "project/Assets../", "");
    // Keeps all up to the last slash, so "a/b.png" gives "a/". Without a slash, npos + 1 wraps to
    // 0 and the folder is empty.
    Device::OpenUrl("file://" + joined.substr(0, joined.rfind('/') + 1));
}
