#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/scene/Event.h"

namespace Vantel {

enum class Platform { Android, IOS, Desktop, Editor };

/// In bytes.
struct MemoryFigures {
    std::int64_t system = 0;
    std::int64_t graphics = 0;
    std::int64_t reserved = 0;  ///< What the process holds.
    std::int64_t allocated = 0; ///< How much of that is in use.
};

/// The phone that the app runs on, and the app as the phone knows it. Main thread only.
namespace Device {

inline constexpr std::string_view ProductName = "Halcyra";
inline constexpr std::string_view ApplicationVersion = "1.0";

Platform GetPlatform();
bool IsEditor();
/// Whether this is a development build of the app rather than one for the public.
bool IsDebugBuild();

/// Whether any network can be reached.
bool IsOnline();

/// The system's language, as a tag such as "en-US".
std::string Language();

MemoryFigures Memory();

/// An app without the focus is paused, so the event stands for both. It is raised early in a frame.
bool HasFocus();
Event<bool>& OnFocusChanged();

void Vibrate();
void OpenUrl(std::string_view url);
void CopyToClipboard(std::string_view text);

} // namespace Device
} // namespace Vantel
