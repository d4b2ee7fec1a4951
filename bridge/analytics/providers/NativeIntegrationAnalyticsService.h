#pragma once

#include "bridge/analytics/AnalyticsService.h"

namespace Pelmar::Common {

/// Sends an event to the native host as a module event of that name. The host relies on the exact form of its body:
/// `{"a":"1", "b":"2"}`.
void ReportToHost(const std::string& eventName, const AnalyticsMap& parameters);

} // namespace Pelmar::Common

namespace Pelmar::Services {

/// Passes each event to the native host as a module event, with the caller's parameters alone.
class NativeIntegrationAnalyticsService final : public AnalyticsService {
public:
    void DeleteCollectedData() override {}

protected:
    void OnEnabled() override {}
    void AppendGlobalParameters(AnalyticsMap&) override {}
    void ReportEvent(const std::string& eventName, const AnalyticsMap& parameters) override {
        Common::ReportToHost(eventName, parameters);
    }
};

} // namespace Pelmar::Services
