#include "bridge/twins/AnalyticsService.h"

#include "core/utils/extensions/Times.h"
#include "engine/device/Marketing.h"
#include "engine/reflect/Type.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Log.h"

using namespace Vantel;

namespace Pelmar::Venturis {

AnalyticsParameter_Timestamp::AnalyticsParameter_Timestamp()
    : AnalyticsParameter("Timestamp", std::to_string(TruncateToInt(Extensions::EpochTimestamp(DateTime::UtcNow())))) {}

void AnalyticsService::Describe(Type<AnalyticsService>& type) {
    type.Base<Common::AnalyticsService<VenturisCopy>>();
    type.Field("GDPRAsset", &AnalyticsService::GDPRAsset);
    type.Field("UseAdvertisingId", &AnalyticsService::UseAdvertisingId);
}

void AnalyticsService::Enable() {
    if (Common::StoredConsent::Change(true)) OnConsentGiven();
    InitUserId([this] {
        OnEnabled();
        _enabled = true;
    });
}

void AnalyticsService::Disable() {
    if (Common::StoredConsent::Change(false)) OnConsentRetracted();
    _enabled = false;
}

void AnalyticsService::RequestIdentifier(std::function<void()> onComplete) {
    Log::Info(UseAdvertisingId ? RequestingIdentifier : "Using UUID for our User ID in analytics.");
    Marketing* phone = UseAdvertisingId ? Engine::Backend<Marketing>() : nullptr;
    _aaidSupported = phone != nullptr;
    if (!phone) return onComplete();

    phone->RequestAdvertisingId(
        WhileAlive([this, onComplete](const std::string& id, bool trackingAllowed, const std::string& error) {
            if (!error.empty()) Log::Error(error);
            if (!trackingAllowed) Log::Warning("AnalyticsService : User Limited AdTracking");
            if (id.empty()) Log::Error("AnalyticsService : NULL or empty Advertising Id. Using our UUID");
            UseIdentifier(id, !trackingAllowed);
            onComplete();
        }));
}

AnalyticsMap AnalyticsService::AppendCommonParameters(AnalyticsParameters parameters) const {
    parameters.insert(parameters.begin(), {UserID.value(), AnalyticsParameter_Timestamp()});
    return Services::Extensions::ToDictionary(parameters);
}

} // namespace Pelmar::Venturis
