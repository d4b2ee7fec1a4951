#pragma once

#include <map>

#include "bridge/analytics/AnalyticsParameter.h"
#include "core/services/Service.h"

namespace Pelmar {
class GDPR;
}

namespace Pelmar::Common {

/// Cleans the names of events, gathers their parameters and hands them to a provider, which derives from this.
///
/// It starts disabled, and drops events until an enabling has resolved the user's id. Of several calls of
/// `EnableAnalytics` the latest counts, once.
template <class Copy>
class AnalyticsService : public Service<Copy> {
public:
    using Reporter = std::function<void(const std::string& eventName, const AnalyticsMap& parameters)>;

    static constexpr std::string_view UserIDPlayerPrefStr = "User_ID";

    static void Describe(Vantel::Type<AnalyticsService>& type);

    /// Joins words by underscores, and keeps nothing but word characters.
    static std::string RestrictToAllowedCharacters(std::string_view text);
    /// The same, with a warning when it changes the name.
    static std::string ReformatEventName(const std::string& eventName);

    void EnableAnalytics(bool enable);
    /// Whether events are reported; the component's own switch is `Component::Enabled`.
    bool Enabled() const { return _enabled; }
    bool AAIDSupported() const { return _aaidSupported; }
    bool LimitedAdTracking() const { return _limitedAdTracking; }

    /// Throws, and reports nothing, for a parameter without a value and for a key that stands twice.
    virtual void Event(const std::string& eventName) { Event(eventName, AnalyticsParameters{}); }
    virtual void Event(const std::string& eventName, const AnalyticsParameters& parameters);
    virtual void Event(const std::string& eventName, const Reporter& reportEvent,
                       const AnalyticsParameters& parameters);

    /// A timed event goes by its internal name or, without one, by its event name. Its end reports a "Duration".
    virtual void TimedEventStart(const std::string& eventName, const std::string& internalName);
    virtual void TimedEventEnd(const std::string& eventName, const AnalyticsParameters& parameters) {
        TimedEventEnd(eventName, "", parameters);
    }
    virtual void TimedEventEnd(const std::string& eventName, const std::string& internalName,
                               AnalyticsParameters parameters);
    virtual void TimedEventCancel(const std::string& eventName, const std::string& internalName);

protected:
    void Setup() override { _trackedTimeEvents.clear(); }
    void Cleanup() override {}

    virtual void OnEnabled() = 0;
    virtual void OnConsentGiven() = 0;
    virtual void OnConsentRetracted() = 0;
    virtual void ReportEvent(const std::string& eventName, const AnalyticsMap& parameters) = 0;

    /// Settles the stored id, then lets the copy replace it. Calls `onComplete` unless a later call has overtaken it.
    void InitUserId(std::function<void()> onComplete);
    /// Takes what the phone said of its advertising identifier.
    void UseIdentifier(const std::string& id, bool limitedAdTracking);

    // Where the copies differ.

    virtual void Enable() = 0;
    virtual void Disable() = 0;
    virtual void RequestIdentifier(std::function<void()> onComplete) = 0;
    virtual AnalyticsMap Gather(const AnalyticsParameters& parameters) = 0;

    static constexpr std::string_view RequestingIdentifier = "Requesting Advertising ID for our User ID in analytics.";

    std::optional<AnalyticsParameter_UserID> UserID;
    bool _enabled = false;
    bool _aaidSupported = false;

private:
    std::map<std::string, float> _trackedTimeEvents;
    std::uint64_t _latestCall = 0;
    bool _limitedAdTracking = false;
};

} // namespace Pelmar::Common

namespace Pelmar::Services {

/// Refuses to be enabled without `AnalyticsConsent`, and hears of its changes whether it is enabled or not.
class AnalyticsService : public Common::AnalyticsService<HostCopy> {
public:
    /// None before the first enabling has resolved it.
    std::optional<std::string> GetUserId() const { return UserID ? UserID->Value : std::nullopt; }

    virtual void DeleteCollectedData() = 0;

protected:
    void Setup() override;
    void Cleanup() override;

    virtual void OnDisabled() {}
    void OnConsentGiven() override {}
    void OnConsentRetracted() override {}
    /// Adds "UserID" and "Timestamp" after the caller's own.
    virtual void AppendGlobalParameters(AnalyticsMap& parameters);

    /// For a provider that passes a consent string on.
    Vantel::Shared<Pelmar::GDPR> GDPR;

private:
    void Enable() final;
    void Disable() final;
    void RequestIdentifier(std::function<void()> onComplete) final;
    AnalyticsMap Gather(const AnalyticsParameters& parameters) final;
};

} // namespace Pelmar::Services
