/*
 * Passes the configured name and parameters to the analytics services through `Service::Invoke`,
 * once per entry into its state.
 */
#include "venturis/flow/AnalyticEvent.h"

#include "bridge/twins/AnalyticsService.h"
#include "engine/reflect/Type.h"

using namespace Vantel;

namespace Pelmar::Venturis {

void AnalyticEvent::Describe(Type<AnalyticEvent>& type) {
    type.Field("_event", &AnalyticEvent::_event);
    type.Field("_parameters", &AnalyticEvent::_parameters);
}

void AnalyticEvent::Execute() {
    if (_event.empty()) return;
    Service::Invoke<AnalyticsService>([this](AnalyticsService& analytics) { analytics.Event(_event, _parameters); });
}

VANTEL_TYPE(AnalyticEvent);

} // namespace Pelmar::Venturis
