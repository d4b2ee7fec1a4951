#pragma once

#include "bridge/twins/AnalyticsService.h"

namespace Pelmar::Venturis {

/// Passes each event to the native host as a module event, led by the copy's "UserID" and "Timestamp". It is how
/// scan-and-play's flow reports its steps.
class NativeIntegrationAnalyticsService final : public AnalyticsService {
protected:
    void OnEnabled() override {}
    void OnConsentGiven() override {}
    void OnConsentRetracted() override {}
    void ReportEvent(const std::string& eventName, const AnalyticsMap& parameters) override;
};

} // namespace Pelmar::Venturis
