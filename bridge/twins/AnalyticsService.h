#pragma once

#include "bridge/analytics/AnalyticsConsent.h"
#include "bridge/analytics/AnalyticsService.h"
#include "core/twins/Service.h"
#include "engine/assets/TextAsset.h"

namespace Pelmar::Venturis {

using Pelmar::AnalyticsParameter;
using Pelmar::AnalyticsParameter_Duration;
using Pelmar::AnalyticsParameter_Name;
using Pelmar::AnalyticsParameter_UserID;

/// Now, in whole seconds since 1970 UTC.
struct AnalyticsParameter_Timestamp : AnalyticsParameter {
    AnalyticsParameter_Timestamp();
};

namespace AnalyticsExtensions {
using Services::Extensions::Add;
}

/// Enabling gives consent by itself, and disabling retracts it. "UserID" and "Timestamp" lead an event's parameters.
class AnalyticsService : public Common::AnalyticsService<VenturisCopy> {
public:
    using ConsentStatus = Common::ConsentStatus;

    static void Describe(Vantel::Type<AnalyticsService>& type);

    static ConsentStatus Consent() { return Common::StoredConsent::Status(); }
    static void SetConsent(ConsentStatus status) { Common::StoredConsent::SetStatus(status); }
    void SetGDPR(Vantel::Shared<Vantel::TextAsset> asset) { GDPRAsset = std::move(asset); }

    Vantel::Shared<Vantel::TextAsset> GDPRAsset;
    bool UseAdvertisingId = false;

private:
    void Enable() final;
    void Disable() final;
    void RequestIdentifier(std::function<void()> onComplete) final;
    AnalyticsMap Gather(const AnalyticsParameters& parameters) final { return AppendCommonParameters(parameters); }
    AnalyticsMap AppendCommonParameters(AnalyticsParameters parameters) const;
};

} // namespace Pelmar::Venturis
