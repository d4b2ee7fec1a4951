#include "bridge/analytics/providers/NativeIntegrationAnalyticsService.h"

#include "bridge/NativeIntegration.h"
#include "engine/reflect/Type.h"

using namespace Vantel;

namespace Pelmar::Services {

VANTEL_TYPE(NativeIntegrationAnalyticsService);

void NativeIntegrationAnalyticsService::ReportEvent(const std::string& eventName, const AnalyticsMap& parameters) {
    std::string members;
    for (const auto& [key, value] : parameters) {
        members += (members.empty() ? "" : ", ") + Data{key}.ToJson() + ':' + Data{value}.ToJson();
    }
    VantelWrapper::NativeIntegration::SendEvent(eventName, '{' + members + '}');
}

} // namespace Pelmar::Services
