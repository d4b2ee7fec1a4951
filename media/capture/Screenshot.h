#pragma once

#include <string>
#include <string_view>

/// Saves the screen during development on a desktop.
struct Screenshot {
    /// From the working folder.
    static constexpr std::string_view ScreenshotFolderPath = "../screenshots/";

    /// The file is named after the local time, and is written once the frame is drawn.
    static void Capture();

    /// Opens, in the system's file browser, the folder of a path that is relative to the application's data.
    static void ShowExplorerWindow(const std::string& path);
};
