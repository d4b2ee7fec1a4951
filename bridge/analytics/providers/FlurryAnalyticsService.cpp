/*
 * Feeds consent, user id and events to the native Flurry plug-in. The consent JSON is parsed when
 * consent is given or else on first need, and the id it yields goes along both when the SDK starts
 * and when consent is retracted.
 */
#include "bridge/analytics/providers/FlurryAnalyticsService.h"

#include "bridge/consent/GDPR.h"
#include "core/native/NativeFlurry.h"
#include "core/utils/extensions/Sequences.h"
#include "engine/device/Device.h"
#include "engine/reflect/Type.h"

using namespace Vantel;
using Pelmar::Native::NativeFlurry;

VANTEL_TYPE(FlurryAnalyticsService);

void FlurryAnalyticsService::Describe(Type<FlurryAnalyticsService>& type) {
    type.Base<AnalyticsService>();
    type.Field("_androidKey", &FlurryAnalyticsService::_androidKey);
    type.Field("_iOSKey", &FlurryAnalyticsService::_iOSKey);
    type.Field("GDPR_IAB_Asset", &FlurryAnalyticsService::GDPR_IAB_Asset);
}

void FlurryAnalyticsService::ParseConsent() {
    // JSON handed in through SetGDPR goes before the asset, which is converted once and then kept.
    if (!GDPR_IAB_Json && GDPR_IAB_Asset) SetGDPR(*GDPR_IAB_Asset);
    GDPR = Pelmar::GDPR_IAB::Parse(GDPR_IAB_Json);
}

// On later runs consent is not given again, so nothing has parsed it yet.
std::string FlurryAnalyticsService::ConsentKey() {
    if (!GDPR) ParseConsent();
    return GDPR->Id();
}

void FlurryAnalyticsService::OnConsentGiven() {
    ParseConsent();
    Pelmar::GDPR::Set(*GDPR);
}

void FlurryAnalyticsService::OnEnabled() {
    // Any platform but Android gets the iOS key.
    const std::string& apiKey = Device::GetPlatform() == Platform::Android ? _androidKey : _iOSKey;
    NativeFlurry::Init(apiKey, ConsentKey(), Pelmar::GDPR::ConsentString());
    NativeFlurry::SetUserID(GetUserId().value_or(""));
}

// Can come while analytics are disabled, so ConsentKey may have to parse first.
void FlurryAnalyticsService::OnConsentRetracted() {
    NativeFlurry::RetractConsent(ConsentKey(), Pelmar::GDPR::ConsentString());
}

void FlurryAnalyticsService::ReportEvent(const std::string& eventName, const Pelmar::AnalyticsMap& parameters) {
    NativeFlurry::Event(eventName, Pelmar::Extensions::ToArray<std::string>(parameters));
}

// Deletes nothing itself, but opens the SDK's privacy dashboard.
void FlurryAnalyticsService::DeleteCollectedData() {
    NativeFlurry::OpenPrivacyDashboard();
}
