/*
 * Puts analytics services and consent encoders between a fake phone and a recorded Java host, and
 * compares what comes out at the far end. The services made from scene text need consent, then an
 * enabling, then a frame in which the advertising id arrives; the fixture's helper runs these
 * steps in that order. The twin service in one test needs neither the consent call nor the frame.
 * The last tests encode consent fields into bits and text without a service.
 */
#include "bridge/analytics/providers/NativeIntegrationAnalyticsService.h"
#include "bridge/consent/GDPR.h"
#include "bridge/twins/AnalyticsService.h"
#include "bridge/twins/GDPR.h"
#include "content/localization/LocalizationService.h"
#include "engine/device/Marketing.h"
#include "engine/runtime/StoredSettings.h"
#include "engine/runtime/Workers.h"
#include "tests/support/EngineTest.h"
#include "tests/support/RecordingJava.h"

using namespace Vantel;
using namespace Pelmar;
using Services::AnalyticsConsent;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Key;
using testing::MatchesRegex;
using testing::Pair;
using testing::StartsWith;

namespace {

struct Phone : Marketing {
    void RequestAdvertisingId(OnAdvertisingId onAnswer) override {
        // The answer is posted instead of given at once, so that a request stays open until a
        // frame runs; the tests of repeated and overtaken enabling act in that gap.
        Workers::PostToMainThread([onAnswer] { onAnswer("ad-id", true, {}); });
    }
    void ReportCustomEvent(const std::string& name, const Fields& fields) override {
        events.emplace_back(name, fields);
    }

    std::vector<std::pair<std::string, Fields>> events;
};

struct AnalyticsTest : Testing::EngineTest {
    AnalyticsTest() {
        engine->Attach<JavaRuntime>(java);
        engine->Attach<Marketing>(phone);
        Make("Pelmar.Services.JobService:");
    }
    // The engine was given java and phone, which are destroyed before the base class's destructor
    // runs, so it has to stop here.
    ~AnalyticsTest() override { StopEngine(); }

    Handle<Services::AnalyticsService> Enabled(const std::string& yaml) {
        const auto service = Make(yaml)->GetComponent<Services::AnalyticsService>();
        AnalyticsConsent::Set(true);
        service->EnableAnalytics(true);
        Step();
        return service;
    }

    Testing::RecordingJava java;
    Phone phone;
};

TEST_F(AnalyticsTest, ItNeedsConsentAndTheLatestCallWinsOnce) {
    const auto service = Make("Pelmar.Services.VantelAnalyticsService:")->GetComponent<Services::AnalyticsService>();
    service->EnableAnalytics(true);
    EXPECT_EQ(TakeLogged("without consent"), 1);
    EXPECT_EQ(service->GetUserId(), std::nullopt);

    AnalyticsConsent::Set(true);
    // The calls fall into one frame and the last one counts: a single enabling is logged, although
    // three of them ask for it.
    for (const bool enable : {true, true, false, true}) service->EnableAnalytics(enable);
    // Sent before the id has arrived, the event is dropped and not kept for later: the list is
    // still empty after the step.
    service->Event("early");
    Step();
    EXPECT_EQ(TakeLogged("Analytics Enabled"), 1);
    EXPECT_EQ(service->GetUserId(), "ad-id");
    EXPECT_THAT(phone.events, IsEmpty());
}

TEST_F(AnalyticsTest, ADisablingOvertakesAnEnablingThatIsStillResolving) {
    const auto service = Make("Pelmar.Services.GoogleAnalyticsService:")->GetComponent<Services::AnalyticsService>();
    AnalyticsConsent::Set(true);
    service->EnableAnalytics(true);
    service->EnableAnalytics(false);
    Step(2);
    EXPECT_FALSE(service->Enabled());
}

TEST_F(AnalyticsTest, EventsAreCleanedTimedAndGivenTheGlobalParameters) {
    // A language that writes a decimal comma changes nothing.
    Language::SetCurrent("de-de");
    const auto service = Enabled("Pelmar.Services.VantelAnalyticsService:");
    // Each run of spaces, hyphens and no-break spaces becomes one underscore, and the dot, slash
    // and exclamation mark vanish, which leaves Öffne_Seite_2x.
    service->TimedEventStart("Öffne - Seite\u00A02.x/!", "page");
    RunFor(1.5f);
    service->TimedEventEnd("Öffne - Seite\u00A02.x/!", "page", {AnalyticsParameter_PageName("home")});
    service->TimedEventEnd("page", {});
    EXPECT_THROW(service->Event("a", {AnalyticsParameter_Name(std::nullopt)}), std::invalid_argument);
    EXPECT_THROW(service->Event("a", {AnalyticsParameter_UserID("twice")}), std::invalid_argument);

    // The order is part of the check: the caller's parameters, the duration with two decimals,
    // then the global ones. The time differs between runs, so its key alone is compared.
    EXPECT_THAT(phone.events,
                ElementsAre(Pair("Öffne_Seite_2x", ElementsAre(Pair("PageName", "home"), Pair("Duration", "1.50"),
                                                               Pair("UserID", "ad-id"), Key("Timestamp")))));
    EXPECT_EQ(TakeLogged("Fixed event name"), 1);
    EXPECT_EQ(TakeLogged("TimedEvent page not started"), 1);
    Language::SetCurrent(std::string{Language::Default}); // the language is the process's
}

TEST_F(AnalyticsTest, TheHostGetsTheCallersParametersInItsExactForm) {
    const auto service = Enabled("Pelmar.Services.NativeIntegrationAnalyticsService:");
    service->Event("trackAction", {AnalyticsParameter_Action("é\"\\\n\x01/"), AnalyticsParameter_Tonvo()});
    service->Event("trackState");
    EXPECT_THAT(java.Log(),
                ElementsAre(R"(onModuleEvent(trackAction, {"Action":"é\"\\\n\u0001/", "eventType":"tonvo"}))",
                            "onModuleEvent(trackState, {})"));
}

TEST_F(AnalyticsTest, TheSdkStartsWithTheStoredConsentStringOnEveryRun) {
    // The consent language names a localization entry: lang gives fr-CA for the device's en_US,
    // and its first two letters go into the string as FR.
    AddAsset("Consent.json", R"({"version": 1, "consent-lang": "lang", "max-vendor-id": 5, "bitfield": "10101"})");
    Make("Pelmar.Services.LocalizationService: {enabled: false}")
        ->GetComponent<Services::LocalizationService>()
        ->Add("en-us", "lang", "fr-CA");
    java.Answer("com.pelmarwerk.core.NativeSystem.getDeviceLanguage", std::string{"en_US"});

    for (int run = 0; run < 2; ++run) {
        java.Clear();
        const auto service = Enabled("FlurryAnalyticsService: {_androidKey: key, GDPR_IAB_Asset: Consent}");
        service->Event("tap", {{"a", "1"}});
        EXPECT_THAT(java.Log(), testing::IsSupersetOf<testing::Matcher<std::string>>(
                                    {"init(key, IAB, " + GDPR::ConsentString() + ")", "setUserId(ad-id)",
                                     StartsWith("event(tap, [a, 1, UserID, ad-id, Timestamp, ")}));
        service->Destroy();
        Step();
    }
    // The closing AAVUA reads as sixteen bits with the largest vendor id 5, a zero for the
    // bitfield form, the bits 10101 and zeros as padding.
    EXPECT_THAT(GDPR::ConsentString(), MatchesRegex("B.{12}AAAAAFRAAAAAAAAVUA"))
        << "The letters F and R, and five vendors.";
}

TEST_F(AnalyticsTest, TheTwinConsentsByItselfAndPutsItsGlobalParametersFirst) {
    struct Provider : Venturis::AnalyticsService {
        void OnEnabled() override { calls += "enabled "; }
        void OnConsentGiven() override { calls += "given "; }
        void OnConsentRetracted() override { calls += "retracted"; }
        void ReportEvent(const std::string&, const AnalyticsMap& parameters) override { reported = parameters; }

        std::string calls;
        AnalyticsMap reported;
    };
    const auto service = SceneObject::Create("Analytics")->AddComponent<Provider>();
    // No consent was set beforehand: enabling gives it and disabling takes it back, both within
    // the call and without a frame.
    service->EnableAnalytics(true);
    service->Event("scan", {AnalyticsParameter_Name("droid")});
    service->EnableAnalytics(false);
    EXPECT_EQ(service->calls, "given enabled retracted");
    EXPECT_THAT(service->reported, ElementsAre(Pair("UserID", StoredSettings::GetString("User_ID")),
                                               Pair("Timestamp", MatchesRegex("[0-9]+")), Pair("Name", "droid")));
}

using ConsentTest = Testing::EngineTest;

TEST_F(ConsentTest, ItWritesThePublishedExample) {
    const Venturis::GDPR_ByEntry consent(1, 7, 1, 3, "EN", 8, {true, true, true}, 2011, true,
                                         {MakeShared<Venturis::GdprEntry_Single>(9)});
    // Near the end, B9v holds 2011 in sixteen bits, then a 1 for entries and a 1 for consent by
    // default. AB counts one entry, and AAS holds a 0 for a single id, followed by 9 in sixteen
    // bits.
    EXPECT_EQ(consent.Generate(), "BOEFEAyOEFEAyAHABDENAI4AAAB9vABAASA");
}

TEST_F(ConsentTest, ASectionThatEndsOnAByteStillGetsAWholeByteOfPadding) {
    // 173 bits come before the vendor bits. Three vendors end at 176, which is 22 whole bytes, and
    // still get eight bits more; two end at 175 and get one.
    EXPECT_EQ(GDPR_IAB_ByBitfield(1, 0, 0, 0, "en", 0, {}, 3, "111").GetConsentInfo().size(), 3 + 8);
    EXPECT_EQ(GDPR_IAB_ByBitfield(1, 0, 0, 0, "en", 0, {}, 2, "11").GetConsentInfo().size(), 2 + 1);
}

TEST_F(ConsentTest, AValueThatDoesNotFitItsFieldIsAnError) {
    // Each case breaks one limit: 64 needs seven bits where there are six, -1 is below zero, e1 is
    // not two letters, 25 purposes exceed 24, and 65536 exceeds the 65535 of sixteen bits.
    const GDPR_IAB_ByEntry encoders[] = {
        {64, 0, 0, 0, "en", 0, {}, 0, false, {}},
        {1, -1, 0, 0, "en", 0, {}, 0, false, {}},
        {1, 0, 0, 0, "e1", 0, {}, 0, false, {}},
        {1, 0, 0, 0, "en", 0, std::vector<bool>(25), 0, false, {}},
        {1, 0, 0, 0, "en", 0, {}, 0, false, {MakeShared<GDPR_IAB_EntryRange>(1, 65536)}},
    };
    // The bitfield must hold one bit for each vendor, up to the largest id.
    const GDPR_IAB_ByBitfield bitfields[] = {
        {1, 0, 0, 0, "en", 0, {}, 5, "1010"},
        {1, 0, 0, 0, "en", 0, {}, 5, "101011"},
    };
    for (const GDPR& encoder : encoders) EXPECT_THROW(GDPR::Set(encoder), std::out_of_range);
    for (const GDPR& encoder : bitfields) EXPECT_THROW(GDPR::Set(encoder), std::out_of_range);
    // A refused encoder leaves the stored string untouched.
    EXPECT_EQ(GDPR::ConsentString(), "");
}

TEST_F(ConsentTest, AnEntryIsAnIdOrElseAWholeRange) {
    const auto bits = [](const char* text) {
        const auto entry = GDPR_IAB_Entry::Parse(Services::Json{text});
        return entry ? entry->ToBits() : Common::ConsentBits{};
    };
    // A usable id wins over a range beside it, and a null id counts as absent.
    EXPECT_EQ(bits(R"({"id": 7, "start": 1, "end": 2})"), GDPR_IAB_EntrySingle(7).ToBits());
    EXPECT_EQ(bits(R"({"id": null, "start": 2, "end": 4})"), GDPR_IAB_EntryRange(2, 4).ToBits());
    // A 1 for a range, then 10 and 20 in sixteen bits each, make 33 bits; zeros fill them up to
    // 40, which take seven characters.
    EXPECT_EQ(Common::ToConsentString(bits(R"({"start": 10, "end": 20})")), "gAUACgA");
    EXPECT_THAT(bits(R"({"start": 10})"), IsEmpty());
    EXPECT_THAT(bits(R"({"id": null, "start": 1, "end": null})"), IsEmpty());
    EXPECT_EQ(TakeLogged("Bad GDPR Entry"), 2);
}

} // namespace
