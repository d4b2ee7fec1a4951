/*
 * Keeps the user's answer on analytics under one stored key, and raises an event when `Set`
 * changes it.
 */
#include "bridge/analytics/AnalyticsConsent.h"

#include "engine/runtime/StoredSettings.h"

using namespace Vantel;

namespace Pelmar::Common {
namespace {

constexpr std::string_view ConsentKey = "AnalyticsConsent";

} // namespace

ConsentStatus StoredConsent::Status() {
    return static_cast<ConsentStatus>(StoredSettings::GetInt(ConsentKey));
}

void StoredConsent::SetStatus(ConsentStatus status) {
    // The enumerator's position is what is stored: 0 Unknown, 1 Given, 2 Refused. Reordering the
    // enum would change the meaning of answers already stored.
    StoredSettings::SetInt(ConsentKey, static_cast<int>(status));
}

bool StoredConsent::Change(bool given) {
    const ConsentStatus status = given ? ConsentStatus::Given : ConsentStatus::Refused;
    if (Status() == status) return false;
    SetStatus(status);
    return true;
}

} // namespace Pelmar::Common

namespace Pelmar::Services {

void AnalyticsConsent::Set(bool given) {
    // The answer is stored before the event, so listeners read the new status. A first refusal,
    // from Unknown, also counts as a change and raises `OnConsentRetracted`.
    if (Change(given)) (given ? OnConsentGiven : OnConsentRetracted).Raise();
}

} // namespace Pelmar::Services
