#pragma once

#include "bridge/analytics/AnalyticsService.h"

namespace Pelmar::Services {

/// Passes each event to the native host as a module event, with the caller's parameters alone.
class NativeIntegrationAnalyticsService final : public AnalyticsService {
public:
    void DeleteCollectedData() override {}

protected:
    void OnEnabled() override {}
    void AppendGlobalParameters(AnalyticsMap&) override {}
    /// The host relies on the exact form: `{"a":"1", "b":"2"}`.
    void ReportEvent(const std::string& eventName, const AnalyticsMap& parameters) override;
};

} // namespace Pelmar::Services
