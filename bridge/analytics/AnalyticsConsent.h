#pragma once

#include "engine/scene/Event.h"

namespace Pelmar::Common {

enum class ConsentStatus { Unknown, Given, Refused };

/// The user's answer as it is stored. There is one for the whole app, whichever module or framework copy asks.
struct StoredConsent {
    using ConsentStatus = Common::ConsentStatus;

    static ConsentStatus Status();
    static void SetStatus(ConsentStatus status);

    /// Stores the answer, and tells whether it is a new one.
    static bool Change(bool given);
};

} // namespace Pelmar::Common

namespace Pelmar::Services {

/// Whether analytics may be enabled. A change neither enables nor disables a service by itself.
struct AnalyticsConsent : Common::StoredConsent {
    static inline Vantel::Event<> OnConsentGiven;
    static inline Vantel::Event<> OnConsentRetracted;

    /// Raises an event only on a change.
    static void Set(bool given);
    static void Reset() { SetStatus(ConsentStatus::Unknown); }
};

} // namespace Pelmar::Services
