/*
 * Writes an event's parameters as one JSON object and sends it to the native host.
 */
#include "bridge/analytics/providers/NativeIntegrationAnalyticsService.h"

#include "bridge/NativeIntegration.h"
#include "engine/reflect/Type.h"

using namespace Vantel;

namespace Pelmar::Common {

void ReportToHost(const std::string& eventName, const AnalyticsMap& parameters) {
    // Values go out as JSON strings, numbers included, and an empty map gives "{}".
    std::string members;
    for (const auto& [key, value] : parameters) {
        members += (members.empty() ? "" : ", ") + Data{key}.ToJson() + ':' + Data{value}.ToJson();
    }
    VantelWrapper::NativeIntegration::SendEvent(eventName, '{' + members + '}');
}

} // namespace Pelmar::Common

namespace Pelmar::Services {

VANTEL_TYPE(NativeIntegrationAnalyticsService);

} // namespace Pelmar::Services
