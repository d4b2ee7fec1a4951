/*
 * Turns a caller's event into a cleaned name and a list of parameters and hands both to a
 * provider. The template holds what the copies share; the host class adds consent, the advertising
 * identifier and the global parameters. Enabling runs from EnableAnalytics through Enable and
 * InitUserId to RequestIdentifier and may finish later, in a callback; until then events are
 * dropped. Timed events keep their start in a map and end as ordinary events.
 */
#include "bridge/analytics/AnalyticsService.h"

#include "bridge/analytics/AnalyticsConsent.h"
#include "bridge/analytics/Idfa.h"
#include "core/twins/VenturisCopy.h"
#include "core/utils/Uuid.h"
#include "engine/reflect/Type.h"
#include "engine/runtime/Characters.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/StoredSettings.h"

using namespace Vantel;

namespace Pelmar::Common {
namespace {

// Returns a reference to one of its arguments, so the result must not outlive them.
const std::string& KeyOf(const std::string& eventName, const std::string& internalName) {
    return internalName.empty() ? eventName : internalName;
}

} // namespace

template <class Copy>
void AnalyticsService<Copy>::Describe(Type<AnalyticsService>& type) {
    type.Operation("EnableAnalytics", &AnalyticsService::EnableAnalytics);
}

// A run of hyphens and white space becomes one underscore, so "Scene - Intro" gives "Scene_Intro".
// Another character that is not a word character is dropped but ends the run: "a ! b" gives
// "a__b".
template <class Copy>
std::string AnalyticsService<Copy>::RestrictToAllowedCharacters(std::string_view text) {
    std::string cleaned;
    bool inGap = false;
    for (const std::string_view character : Characters::Of(text)) {
        const bool isGap = character == "-" || Characters::IsWhiteSpace(character);
        if (isGap && !inGap) cleaned += '_';
        if (Characters::IsWordCharacter(character)) cleaned += character;
        inGap = isGap;
    }
    return cleaned;
}

template <class Copy>
std::string AnalyticsService<Copy>::ReformatEventName(const std::string& eventName) {
    std::string cleaned = RestrictToAllowedCharacters(eventName);
    if (cleaned != eventName) Log::Warning("AnalyticsService : Fixed event name - [{}] -> [{}]", eventName, cleaned);
    return cleaned;
}

template <class Copy>
void AnalyticsService<Copy>::EnableAnalytics(bool enable) {
    if (enable && _enabled) return;
    // Disablings count too, so an enabling that still waits for its identifier is overtaken and
    // cannot switch events on afterwards.
    ++_latestCall;
    enable ? Enable() : Disable();
}

template <class Copy>
void AnalyticsService<Copy>::InitUserId(std::function<void()> onComplete) {
    if (!StoredSettings::Has(UserIDPlayerPrefStr)) StoredSettings::SetString(UserIDPlayerPrefStr, Uuid::CreateUuid());
    UserID.emplace(StoredSettings::GetString(UserIDPlayerPrefStr));
    // The number is taken now and compared when the answer comes. With enablings 1 and 2 both
    // waiting, the answer to 1 finds 2 and goes no further.
    RequestIdentifier([this, call = _latestCall, onComplete = std::move(onComplete)] {
        if (call == _latestCall) onComplete();
    });
}

template <class Copy>
void AnalyticsService<Copy>::UseIdentifier(const std::string& id, bool limitedAdTracking) {
    _limitedAdTracking = limitedAdTracking;
    // Without an identifier the stored id from InitUserId stays in use.
    if (!id.empty()) UserID.emplace(id);
}

template <class Copy>
void AnalyticsService<Copy>::Event(const std::string& eventName, const AnalyticsParameters& parameters) {
    Event(eventName, std::bind_front(&AnalyticsService::ReportEvent, this), parameters);
}

template <class Copy>
void AnalyticsService<Copy>::Event(const std::string& eventName, const Reporter& reportEvent,
                                   const AnalyticsParameters& parameters) {
    if (!_enabled) return;
    const std::string cleaned = ReformatEventName(eventName);
    reportEvent(cleaned, Gather(parameters));
}

template <class Copy>
void AnalyticsService<Copy>::TimedEventStart(const std::string& eventName, const std::string& internalName) {
    if (!_enabled) return;
    const std::string& key = KeyOf(eventName, internalName);
    // A second start leaves the first start time in place.
    if (!_trackedTimeEvents.emplace(key, Clock::Now()).second) Log::Warning("TimedEvent {} already started", key);
}

template <class Copy>
void AnalyticsService<Copy>::TimedEventEnd(const std::string& eventName, const std::string& internalName,
                                           AnalyticsParameters parameters) {
    if (!_enabled) return;
    const std::string& key = KeyOf(eventName, internalName);
    // Taking the entry out ends the timer before anything is reported. A start at 10.0 and an end
    // at 12.5 report 2.5 seconds; a second end only warns.
    const auto started = _trackedTimeEvents.extract(key);
    if (!started) return Log::Warning("TimedEvent {} not started", key);
    parameters.push_back(AnalyticsParameter_Duration(static_cast<float>(Clock::Now()) - started.mapped()));
    Event(eventName, parameters);
}

template <class Copy>
void AnalyticsService<Copy>::TimedEventCancel(const std::string& eventName, const std::string& internalName) {
    _trackedTimeEvents.erase(KeyOf(eventName, internalName));
}

template class AnalyticsService<HostCopy>;
template class AnalyticsService<Venturis::VenturisCopy>;

} // namespace Pelmar::Common

namespace Pelmar::Services {

void AnalyticsService::Setup() {
    Common::AnalyticsService<HostCopy>::Setup();
    AnalyticsConsent::OnConsentGiven.Add(this, &AnalyticsService::OnConsentGiven);
    AnalyticsConsent::OnConsentRetracted.Add(this, &AnalyticsService::OnConsentRetracted);
}

void AnalyticsService::Cleanup() {
    // The consent events are static and do not belong to this service, so its handlers have to go
    // when it does.
    AnalyticsConsent::OnConsentGiven.Remove(this);
    AnalyticsConsent::OnConsentRetracted.Remove(this);
}

void AnalyticsService::Enable() {
    if (AnalyticsConsent::Status() != Common::ConsentStatus::Given) {
        return Log::Error("Attempting to start analytics without consent, please call AnalyticsConsent.Set() first.");
    }
    InitUserId([this] {
        Log::Info("Analytics Enabled");
        // Set before OnEnabled, so that a provider can already report events from there.
        _enabled = true;
        OnEnabled();
    });
}

// Also runs when nothing was enabled, so OnDisabled has to bear a call without an OnEnabled before
// it.
void AnalyticsService::Disable() {
    Log::Info("Analytics Disabled");
    _enabled = false;
    OnDisabled();
}

void AnalyticsService::RequestIdentifier(std::function<void()> onComplete) {
    Log::Info(RequestingIdentifier);
    Idfa::Request(WhileAlive([this, onComplete = std::move(onComplete)](bool supported, const std::string& idfa,
                                                                        bool limited, const std::string& error) {
        // An error does not stop the enabling, which goes on with whatever id there is.
        if (!error.empty()) Log::Error(error);
        _aaidSupported = supported;
        UseIdentifier(idfa, limited);
        onComplete();
    }));
}

AnalyticsMap AnalyticsService::Gather(const AnalyticsParameters& parameters) {
    AnalyticsMap map = Extensions::ToDictionary(parameters);
    AppendGlobalParameters(map);
    return map;
}

void AnalyticsService::AppendGlobalParameters(AnalyticsMap& parameters) {
    // Event gathers only while _enabled is set, and that follows the resolving of the id, so
    // value() finds one. A caller's own "UserID" or "Timestamp" makes Add throw.
    Extensions::Add(parameters, UserID.value());
    Extensions::Add(parameters, AnalyticsParameter_Timestamp());
}

} // namespace Pelmar::Services
