#include "ui/debug/DebugConsole.h"

#include "engine/reflect/Type.h"

namespace Pelmar::Common {

void DebugLog::Describe(Vantel::Type<DebugLog>& type) {
    type.Field("Message", &DebugLog::Message);
    type.Field("StackTrace", &DebugLog::StackTrace);
    type.Field("LogType", &DebugLog::LogType);
}

void DebugConsole::Describe(Vantel::Type<DebugConsole>& type) {
    type.Field("Logs", &DebugConsole::Logs);
}

} // namespace Pelmar::Common
