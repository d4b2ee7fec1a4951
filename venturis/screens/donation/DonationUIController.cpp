/*
 * Runs the donation question between the native host, the stored settings and the panel's
 * animator. Setup ends the matter at once if a donation is on record, shows the panel directly if
 * there is no host, and otherwise asks the host for the campaign's status. The user's answer comes
 * in through ConsentDonation and the host's replies through OnNativeMessage. Both record a
 * donation before they tell the panel, and `_awaitingDonation` links a consent to the reply that
 * settles it.
 */
#include "venturis/screens/donation/DonationUIController.h"

#include "bridge/NativeIntegration.h"
#include "core/twins/Uuid.h"
#include "engine/reflect/Records.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/StoredSettings.h"

using namespace Vantel;
using VantelWrapper::NativeIntegration;

namespace Pelmar::Venturis {

void DonationUIController::DonationEvent::Describe(Type<DonationEvent>& type) {
    type.Field("uuid", &DonationEvent::uuid);
}

void DonationUIController::DonationEventStatus::Describe(Type<DonationEventStatus>& type) {
    type.Field("active", &DonationEventStatus::active);
    type.Field("donated", &DonationEventStatus::donated);
}

void DonationUIController::Describe(Type<DonationUIController>& type) {
    type.Field("_donatePanel", &DonationUIController::_donatePanel);
    type.Operation("ConsentDonation", &DonationUIController::ConsentDonation);
}

std::string DonationUIController::UUID() {
    if (!StoredSettings::Has(UuidKey)) StoredSettings::SetString(UuidKey, Uuid::CreateUuid());
    return StoredSettings::GetString(UuidKey);
}

bool DonationUIController::HasDonated() {
    return StoredSettings::GetInt(HasDonatedKey) == 1;
}

void DonationUIController::SetHasDonated(bool donated) {
    StoredSettings::SetInt(HasDonatedKey, donated ? 1 : 0);
}

void DonationUIController::SetAccepted(bool accepted) {
    _donatePanel->SetBool("Accepted", accepted);
    Respond();
}

void DonationUIController::Setup() {
    // A donation reply left over from an earlier visit can then still update the stored flag, but
    // no longer moves the panel.
    _awaitingDonation = false;
    if (HasDonated()) return Respond();
    if (!NativeIntegration::IsIntegrated()) return SetVisible(true);
    // Subscribed before the status is requested, so that even an immediate reply is heard.
    NativeIntegration::OnNativeMessage.Add(this, &DonationUIController::OnNativeMessage);
    SendDonationEvent(ActivityDonationStatusId);
}

void DonationUIController::Cleanup() {
    // This also runs after visits in which Setup returned before adding the handler.
    NativeIntegration::OnNativeMessage.Remove(this);
}

void DonationUIController::ConsentDonation(bool consent) {
    if (HasDonated()) return Log::Error("Attempting to donate but donation has already been done!");
    // A refusal stores nothing, so a later visit can ask again.
    if (!consent) return SetAccepted(false);
    if (!NativeIntegration::IsIntegrated()) {
        SetHasDonated(true);
        return SetAccepted(true);
    }
    // Only the host knows whether the donation went through, so the thanks wait for its reply.
    if (!std::exchange(_awaitingDonation, true)) SendDonationEvent(ActivityDonationDonateId);
}

void DonationUIController::SendDonationEvent(const std::string& type) {
    NativeIntegration::SendEvent(type, Records::ToJson(DonationEvent{UUID()}));
}

void DonationUIController::OnNativeMessage(const std::string& type, const std::string& json) {
    if (type != ActivityDonationDonateId && type != ActivityDonationStatusId) return;
    DonationEventStatus reply;
    try {
        reply = Records::FromJson<DonationEventStatus>(json);
    } catch (const DataError&) {
        return Log::Error("Unable to decode JSON message");
    }

    if (type == ActivityDonationDonateId) {
        // The host's word is stored whether or not a consent is pending, and a reply of false sets
        // the record back to 0. Only a pending consent goes on to the panel.
        SetHasDonated(reply.donated);
        if (std::exchange(_awaitingDonation, false)) SetAccepted(reply.donated);
    } else if (reply.active && !reply.donated) {
        SetVisible(true);
    } else {
        Respond();
    }
}

VANTEL_TYPE(DonationUIController);

} // namespace Pelmar::Venturis
