/*
 * Follows the donation panel from its status request to the stored consent, with the test playing
 * the native host. Opening the panel sends a message with the install's id, Reply raises the
 * host's answer, and the animator's responded state makes the outcome visible in Said. Settings
 * outlive a panel, so panels opened one after another in a test share the id and the HasDonated
 * mark.
 */
#include "bridge/NativeIntegration.h"
#include "engine/runtime/StoredSettings.h"
#include "tests/venturis/screens/ScreenTest.h"
#include "venturis/screens/donation/DonationUIController.h"

using namespace Vantel;
using namespace testing;
using Pelmar::Venturis::DonationUIController;
using VantelWrapper::NativeIntegration;

namespace {

constexpr const char* Status = "ACTIVITY_DONATION_STATUS";
constexpr const char* Donate = "ACTIVITY_DONATION";

class DonationTest : public Testing::ScreenTest {
protected:
    Handle<DonationUIController> OpenPanel() {
        const auto screen = Open<DonationUIController>(R"(
            Animator: {graph: {parameters: {Visible: false, Accepted: false, Responded: trigger}, layers: {panel: {states: {
              waiting: {}, responded: {when: Responded, events: [{at: 0, call: Say, with: responded}]}}}}}},
            Pelmar.Venturis.DonationUIController: {_donatePanel: .})");
        Step();
        return screen;
    }

    void Reply(const std::string& type, const std::string& json) {
        NativeIntegration::OnNativeMessage.Raise(type, json);
        Step();
    }

    // Reads the id from the settings when called, so it has to run after a panel has stored one.
    static std::string Sent(std::string_view type) {
        return fmt::format(R"(onModuleEvent({}, {{"uuid":"{}"}}))", type,
                           StoredSettings::GetString("DonationUniqueUserId"));
    }
};

TEST_F(DonationTest, ThePanelIsShownOnlyForARunningCampaignThatThisInstallHasNotJoined) {
    // A missing donated counts as false and a missing active as not running. When the panel is not
    // shown, it counts as responded at once.
    const std::pair<const char*, bool> cases[] = {{R"({"active":true,"donated":false})", true},
                                                  {R"({"active":true})", true},
                                                  {R"({"active":true,"donated":true})", false},
                                                  {"{}", false}};
    for (const auto& [reply, shown] : cases) {
        const auto screen = OpenPanel();
        Reply(Status, reply);
        EXPECT_EQ(screen->Visible(), shown) << reply;
        EXPECT_EQ(Said().empty(), shown) << reply;
        screen->SetEnabled(false);
    }
    // Four openings send four requests, all with the same id, so the id is made once and kept.
    EXPECT_THAT(java.Log(), AllOf(SizeIs(4), Each(Sent(Status))));
    EXPECT_THAT(DonationUIController::UUID(), MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
}

TEST_F(DonationTest, ConsentingTwiceSendsOneDonationWhichOnlyTheReplyRecordsAndAccepts) {
    const auto screen = OpenPanel();
    screen->ConsentDonation(false);
    Step();
    EXPECT_THAT(Said(), ElementsAre("responded"));
    screen->ConsentDonation(true);
    screen->ConsentDonation(true);
    Step();
    // The refusal sent nothing, and the second consent was held back while the first had no reply.
    EXPECT_THAT(java.Log(), ElementsAre(Sent(Status), Sent(Donate)));
    EXPECT_FALSE(screen->Accepted());
    EXPECT_THAT(Said(), IsEmpty());

    Reply(Donate, "[donated");
    // The same broken text under another type is not even decoded, so the error is logged once,
    // not twice.
    Reply("SOMETHING_ELSE", "[donated");
    EXPECT_EQ(TakeLogged("Unable to decode JSON message"), 1);
    EXPECT_FALSE(StoredSettings::Has("HasDonated"));

    Reply(Donate, R"({"donated":true})");
    EXPECT_EQ(StoredSettings::GetInt("HasDonated"), 1);
    EXPECT_TRUE(screen->Accepted());
    EXPECT_THAT(Said(), ElementsAre("responded"));
    screen->ConsentDonation(true);
    EXPECT_EQ(TakeLogged("Attempting to donate but donation has already been done!"), 1);

    Said();
    OpenPanel();
    EXPECT_THAT(Said(), ElementsAre("responded"));
    // The stored donation answers for the new panel, so no further status request goes out.
    EXPECT_THAT(java.Log(), SizeIs(2));
}

TEST_F(DonationTest, ADonationThatTheHostSaysFailedIsNotAccepted) {
    const auto screen = OpenPanel();
    screen->ConsentDonation(true);
    // The reply ends the wait, so the panel responds, but nothing is accepted or recorded.
    Reply(Donate, R"({"active":true,"donated":false})");
    EXPECT_FALSE(screen->Accepted());
    EXPECT_THAT(Said(), ElementsAre("responded"));
    EXPECT_EQ(StoredSettings::GetInt("HasDonated"), 0);
}

TEST_F(DonationTest, WithoutTheHostThePanelIsShownAndAConsentIsRecordedAtOnce) {
    // The integration is made disabled and opened by hand with simulate on. From then on the panel
    // shows itself without a reply, and a consent is stored without a message to Java.
    Make("VantelWrapper.NativeIntegration: {enabled: false}")
        ->GetComponent<NativeIntegration>()
        ->Open(R"({"module": "none", "simulate": true, "debug": true})");
    TakeLogged("");
    java.Clear(); // A module that does not exist is answered as closed.
    const auto screen = OpenPanel();
    EXPECT_TRUE(screen->Visible());
    screen->ConsentDonation(true);
    EXPECT_TRUE(DonationUIController::HasDonated());
    EXPECT_TRUE(screen->Accepted());
    EXPECT_THAT(java.Log(), IsEmpty());
}

} // namespace
