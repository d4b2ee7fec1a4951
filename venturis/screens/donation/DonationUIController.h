#pragma once

#include "engine/animation/Animator.h"
#include "venturis/screens/UIController.h"

namespace Pelmar::Venturis {

/// Asks the native host whether a donation campaign wants this install, and if so the user. The panel's state machine
/// decides what follows "Responded", and what to do when the host stays silent.
///
/// It hears the host only while it is enabled, and the reply to a donation is what marks the install as having
/// donated: so it must stay enabled for a while after the consent. With the host, a consent is "Accepted" only once
/// that reply says the donation was made, so that nobody is thanked for one that failed.
class DonationUIController final : public UIController {
public:
    static constexpr const char* ActivityDonationDonateId = "ACTIVITY_DONATION";
    static constexpr const char* ActivityDonationStatusId = "ACTIVITY_DONATION_STATUS";
    static constexpr const char* UuidKey = "DonationUniqueUserId";
    static constexpr const char* HasDonatedKey = "HasDonated";

    /// The body of both messages to the host.
    struct DonationEvent {
        static void Describe(Vantel::Type<DonationEvent>& type);

        std::string uuid;
    };

    /// The body of both replies.
    struct DonationEventStatus {
        static void Describe(Vantel::Type<DonationEventStatus>& type);

        bool active = false;
        bool donated = false;
    };

    static void Describe(Vantel::Type<DonationUIController>& type);

    /// The install's id, which is made and stored on first use.
    static std::string UUID();
    static bool HasDonated();
    static void SetHasDonated(bool donated);

    bool Visible() const { return _donatePanel->GetBool("Visible"); }
    void SetVisible(bool visible) { _donatePanel->SetBool("Visible", visible); }
    bool Accepted() const { return _donatePanel->GetBool("Accepted"); }
    /// Fires "Responded" too.
    void SetAccepted(bool accepted);

    /// For the panel's yes and no.
    void ConsentDonation(bool consent);

private:
    void Setup() override;
    void OnVisible() override {}
    void Cleanup() override;

    static void SendDonationEvent(const std::string& type);
    void OnNativeMessage(const std::string& type, const std::string& json);
    void Respond() { _donatePanel->SetTrigger("Responded"); }

    Vantel::Handle<Vantel::Animator> _donatePanel;
    bool _awaitingDonation = false;
};

} // namespace Pelmar::Venturis
