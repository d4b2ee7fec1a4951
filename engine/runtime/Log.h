#pragma once

#include <functional>
#include <string>
#include <string_view>

#include <fmt/core.h>

#include "engine/scene/Event.h"

namespace Vantel {

enum class LogLevel { Info, Warning, Error };

/// The engine's log. Any thread may write to it. A lone argument is logged as it stands; several are formatted.
namespace Log {

using Sink = std::function<void(LogLevel, std::string_view)>;

void Write(LogLevel level, std::string_view text);

inline void Info(std::string_view text) {
    Write(LogLevel::Info, text);
}
inline void Warning(std::string_view text) {
    Write(LogLevel::Warning, text);
}
inline void Error(std::string_view text) {
    Write(LogLevel::Error, text);
}

template <class First, class... Rest>
void Info(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest) {
    Info(fmt::format(format, first, rest...));
}
template <class First, class... Rest>
void Warning(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest) {
    Warning(fmt::format(format, first, rest...));
}
template <class First, class... Rest>
void Error(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest) {
    Error(fmt::format(format, first, rest...));
}

void SetEnabled(bool enabled);
bool Enabled();

/// Replaces standard error as the place where lines go; an empty sink restores it. It is called under a lock.
void SetSink(Sink sink);

/// Raised on the main thread for every line written, but for those that its own listeners write.
Event<LogLevel, std::string>& OnMessage();

} // namespace Log
} // namespace Vantel
