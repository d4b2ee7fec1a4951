#include "bridge/twins/NativeIntegrationAnalyticsService.h"

#include "bridge/analytics/providers/NativeIntegrationAnalyticsService.h"
#include "engine/reflect/Type.h"

namespace Pelmar::Venturis {

VANTEL_TYPE(NativeIntegrationAnalyticsService);

void NativeIntegrationAnalyticsService::ReportEvent(const std::string& eventName, const AnalyticsMap& parameters) {
    Common::ReportToHost(eventName, parameters);
}

} // namespace Pelmar::Venturis
