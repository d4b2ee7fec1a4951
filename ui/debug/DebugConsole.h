#pragma once

#include <string>
#include <vector>

#include "engine/reflect/Described.h"

namespace Pelmar::Common {

/// The console file holds these by number.
enum class LogType { Error, Assert, Warning, Log, Exception };

struct DebugLog {
    static void Describe(Vantel::Type<DebugLog>& type);

    std::string Message;
    std::string StackTrace;
    Common::LogType LogType = Common::LogType::Log;
};

/// What a debug run has logged, and the form of the console file.
struct DebugConsole {
    static void Describe(Vantel::Type<DebugConsole>& type);

    /// Oldest first.
    std::vector<DebugLog> Logs;
};

} // namespace Pelmar::Common

namespace Pelmar::Services {

using Common::DebugConsole;
using Common::DebugLog;
struct DebugStats {};

} // namespace Pelmar::Services
