/*
 * Prints a line under one lock, to the sink or to standard error, then raises OnMessage for it on
 * the main thread, directly or by a posted action. The switch is tested once, before both.
 */
#include "engine/runtime/Log.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <utility>

#include "engine/runtime/Fault.h"
#include "engine/runtime/Workers.h"

namespace Vantel::Log {
namespace {

constinit std::atomic<bool> isEnabled = true;
constinit std::mutex sinkMutex;

Sink& CurrentSink() {
    static Sink sink;
    return sink;
}

void Print(LogLevel level, std::string_view text) {
    const std::scoped_lock lock{sinkMutex};
    // The mutex is not recursive, so a sink must not call back into the log.
    if (CurrentSink()) return CurrentSink()(level, text);
    const char* label = level == LogLevel::Error ? "error" : level == LogLevel::Warning ? "warning" : "info";
    std::fputs(fmt::format("[{}] {}\n", label, text).c_str(), stderr);
}

void Announce(LogLevel level, const std::string& text) {
    static constinit bool announcing = false;
    if (std::exchange(announcing, true)) return;
    // The flag is still set when Contain reports a listener's exception through Log::Error, so
    // that line is printed but not raised. As Contain catches the exception, the reset below is
    // reached.
    Contain([&] { OnMessage().Raise(level, text); });
    announcing = false;
}

} // namespace

void Write(LogLevel level, std::string_view text) {
    if (!isEnabled) return;
    Print(level, text);
    if (Workers::OnMainThread()) {
        Announce(level, std::string{text});
    } else {
        Workers::PostToMainThread([level, copy = std::string{text}] { Announce(level, copy); });
    }
}

void SetEnabled(bool enabled) {
    isEnabled = enabled;
}
bool Enabled() {
    return isEnabled;
}

void SetSink(Sink sink) {
    const std::scoped_lock lock{sinkMutex};
    CurrentSink() = std::move(sink);
}

Event<LogLevel, std::string>& OnMessage() {
    static Event<LogLevel, std::string> event;
    return event;
}

} // namespace Vantel::Log
