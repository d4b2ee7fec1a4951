/*
 * Registers the providers that need little code of their own. AnalyticsShell gives them empty
 * hooks and a deletion that throws; VantelAnalyticsService overrides the reporting alone, to reach
 * the engine's marketing backend.
 */
#include "bridge/analytics/providers/SimpleProviders.h"

#include "core/results/NotImplemented.h"
#include "engine/device/Marketing.h"
#include "engine/reflect/Type.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Log.h"

using namespace Vantel;

namespace Pelmar::Services {

VANTEL_TYPE(VantelAnalyticsService);
VANTEL_TYPE(GoogleAnalyticsService);
VANTEL_TYPE(AdobeAnalyticsService);
VANTEL_TYPE(SwrveAnalyticsService);

void AnalyticsShell::DeleteCollectedData() {
    // The typeid of *this names the derived provider, not the shell.
    throw NotImplemented(TypeName(typeid(*this)) + " cannot delete collected data");
}

void VantelAnalyticsService::ReportEvent(const std::string& eventName, const AnalyticsMap& parameters) {
    constexpr std::size_t MaxParameters = 10;
    if (Marketing* phone = Engine::Backend<Marketing>()) phone->ReportCustomEvent(eventName, parameters);
    // The event has gone out by now, so the limit only logs. "UserID" and "Timestamp" count too:
    // nine parameters from the caller make eleven.
    if (parameters.size() > MaxParameters) {
        Log::Error("VantelAnalytics Event [{}] - Too many parameters ({}), Max is 10.", eventName, parameters.size());
    }
}

void SwrveAnalyticsService::Describe(Type<SwrveAnalyticsService>& type) {
    type.Base<AnalyticsService>();
    type.Field("AppId", &SwrveAnalyticsService::AppId);
    type.Field("APIKey", &SwrveAnalyticsService::APIKey);
    type.Field("SenderID", &SwrveAnalyticsService::SenderID);
    type.Field("NotificationTitle", &SwrveAnalyticsService::NotificationTitle);
}

} // namespace Pelmar::Services
