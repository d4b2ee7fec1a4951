#pragma once

#include "bridge/analytics/AnalyticsService.h"

namespace Pelmar::Services {

/// A provider with no SDK behind it: there is nothing to start, nothing to send to, and no way to delete.
class AnalyticsShell : public AnalyticsService {
public:
    /// Throws `NotImplemented`.
    void DeleteCollectedData() override;

protected:
    void OnEnabled() override {}
    void ReportEvent(const std::string&, const AnalyticsMap&) override {}
};

/// Sends to the engine's custom events.
class VantelAnalyticsService final : public AnalyticsShell {
protected:
    void ReportEvent(const std::string& eventName, const AnalyticsMap& parameters) override;
};

// These keep a place for SDKs that are not part of the app.

class GoogleAnalyticsService final : public AnalyticsShell {};

class AdobeAnalyticsService final : public AnalyticsShell {};

class SwrveAnalyticsService final : public AnalyticsShell {
public:
    static void Describe(Vantel::Type<SwrveAnalyticsService>& type);

    void SetUserProperty(const std::string& /*property*/, const std::string& /*value*/) {}
    void SetUserProperty(const AnalyticsMap& /*properties*/) {}

    int AppId = 0;
    std::string APIKey;
    std::string SenderID;
    std::string NotificationTitle;
};

} // namespace Pelmar::Services
