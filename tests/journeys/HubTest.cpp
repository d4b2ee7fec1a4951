/*
 * Plays whole journeys through the hub module and checks the screen, the analytics events, the
 * calls to the host app and the stored settings. Start or RunScript creates the run; Do feeds it
 * commands, Screen and Reports read it back, and BackOut or RunScript ends it with the module
 * closed. The folder outlives a run, so a second Start in one test acts as a restart of the app on
 * the same data.
 */
#include <gmock/gmock.h>

#include "engine/runtime/Files.h"
#include "engine/runtime/Strings.h"
#include "tests/support/Folders.h"
#include "tests/support/HostRun.h"

using namespace testing;
using namespace Vantel;
using Testing::HostRun;

namespace {

/// Offline there is no intro movie.
constexpr const char* ToConnectPopup = "phone network off\nopen hub\nuntil tonvo_device_connect";
constexpr const char* ToTimeline = "phone location granted\ntap Connect\ntap Device\ntap Ready";
constexpr const char* ToPlayback = "tap Lamplighters\ntap Start\ntap Begin\nwait 0.5";

class HubJourney : public Test {
protected:
    void Start(std::vector<std::string> arguments = {}) { run.emplace(data.Path(), std::move(arguments)); }

    /// Throws, which ends the test, if a command fails.
    template <class... Scripts>
    void Do(const Scripts&... scripts) {
        // The fold stops at the first script that fails, so later ones are not sent after it.
        if (!(run->Do(scripts) && ...)) throw std::runtime_error(run->Errors());
    }

    void RunScript(const char* name) {
        const std::string script = Testing::SourceFolder() / "tests/journeys" / name;
        run.emplace(data.Path(), std::vector<std::string>{"--headless", "--script", script}, HostRun::Mode::AsGiven);
        ExpectClosed();
    }

    /// Presses the back key that many times, the last of which closes the module.
    void BackOut(int presses) {
        for (int i = 0; i < presses; ++i) Do("wait 0.7\nback");
        Do("until onModuleClosed");
        ExpectClosed();
    }

    void ExpectClosed() {
        // Finish comes first, so that the host calls are complete when the last one is checked.
        EXPECT_EQ(run->Finish(), 0) << run->Errors();
        EXPECT_EQ(run->HostCalls().back(), "onModuleClosed");
    }

    /// Each analytics event as the values of its parameters, without their "tonvo_".
    std::vector<std::string> Reports() const {
        std::vector<std::string> reports;
        for (const Data& line : run->Lines("message")) {
            const Data parameters = Data::FromJson(line.At("message").AsText());
            // With the values tonvo_device_connect and hub, a trackState message becomes "page
            // device_connect hub": the new page, then the one it came from. A plain tonvo stays,
            // since the underscore is part of what is removed.
            std::string report = line.At("type").AsText() == "trackState" ? "page" : "action";
            for (const auto& parameter : parameters.Members()) report += " " + parameter.value.AsText();
            reports.push_back(Strings::ReplaceAll(report, "tonvo_", ""));
        }
        return reports;
    }

    /// The texts and the controls that are on the screen once it has settled, as JSON.
    std::string Screen() {
        Do("wait 0.7\nscreen");
        return run->Lines("screen").back().ToJson();
    }

    std::string StoredSettings() const {
        const Bytes file = Files::Read(data / "settings.json");
        return {file.begin(), file.end()};
    }

    /// An experience that plays collects its first node within this time.
    bool CollectsANode() {
        // Looks at the settings file and not at the screen, so it stays true once a node is
        // stored; a test that expects false has to ask before that.
        Do("wait 21");
        return Strings::Contains(StoredSettings(), "node-");
    }

    Testing::TemporaryFolder data;
    std::optional<HostRun> run;
};

TEST_F(HubJourney, AThreeDoFExperienceIsPlayedWithACharacterAndANode) {
    RunScript("hub-3dof.script");
    // The match is exact in number and order, so an extra or repeated event fails too. Content
    // events marked y belong to a node, which they name, and those marked n to the experience
    // itself.
    EXPECT_THAT(Reports(), ElementsAreArray({
                               "page device_connect hub",
                               "page glimblade_narrative device_connect",
                               "page timeline_menu glimblade_narrative",
                               "page scene_intro_3DOF timeline_menu Lamplighters 3DOF",
                               "action contentstart tonvo Lamplighters 3DOF n",
                               "page inscene_3DOF scene_intro_3DOF Lamplighters 3DOF",
                               "action character_3DOF tonvo Lamplighters 3DOF character-wick",
                               "action spectator_3DOF tonvo Lamplighters 3DOF",
                               "action contentstart tonvo Lamplighters 3DOF y node-lamplighters-keepers",
                               "page BTS_contentplayback inscene_3DOF Lamplighters 3DOF node-lamplighters-keepers",
                               "action contentcomplete tonvo Lamplighters 3DOF y node-lamplighters-keepers",
                               "page inscene_3DOF BTS_contentplayback Lamplighters 3DOF",
                               "action contentcomplete tonvo Lamplighters 3DOF n",
                               "action all_collected tonvo Lamplighters 3DOF",
                               "page timeline_menu inscene_3DOF",
                               "page glimblade_narrative timeline_menu",
                           }));
    EXPECT_THAT(StoredSettings(), AllOf(HasSubstr("FirstRunPassed"), HasSubstr("AskedForLocationPermission"),
                                        HasSubstr("Ran3DoFExperience")));
}

TEST_F(HubJourney, ASixDoFExperienceIsPlayedAfterAScanThatTimedOut) {
    RunScript("hub-6dof.script");
    // The timed-out scan shows as a trip to scan_fail and back before the content starts.
    EXPECT_THAT(Reports(), ElementsAreArray({
                               "page device_connect hub",
                               "page glimblade_narrative device_connect",
                               "page timeline_menu glimblade_narrative",
                               "page scene_intro_6DOF timeline_menu Orrery 6DOF",
                               "page scan_fail scene_intro_6DOF",
                               "page scene_intro_6DOF scan_fail Orrery 6DOF",
                               "action contentstart tonvo Orrery 6DOF n",
                               "page inscene_6DOF scene_intro_6DOF Orrery 6DOF",
                               "action contentcomplete tonvo Orrery 6DOF n",
                               "action all_collected tonvo Orrery 6DOF",
                               "page timeline_menu inscene_6DOF",
                               "page glimblade_narrative timeline_menu",
                           }));
}

TEST_F(HubJourney, ARefusedPermissionLeadsToTheSettingsAndALaterGrantIsNoticed) {
    Start();
    Do(ToConnectPopup, "phone location deny\ntap Connect\ntap Allow\ntap Settings\nuntil openApplicationSettings");
    EXPECT_THAT(Screen(), HasSubstr("LOCATION IS OFF"));

    // The location grant is noticed without another tap on Connect, so the device can be chosen at
    // once.
    Do("phone location granted\ntap Device\ntap Ready\ntap Orrery\nphone camera deny\ntap Start\ntap Allow");
    EXPECT_THAT(Screen(), HasSubstr("THE CAMERA IS OFF"));
    // There is no tap on Allow this time: a second Start after the refusal leads straight to the
    // same notice.
    Do("tap Dismiss\ntap Start");
    EXPECT_THAT(Screen(), HasSubstr("THE CAMERA IS OFF"));

    // The failure is set before the camera is granted, because the grant lets tracking start
    // without another tap.
    Do("phone ar -2\nphone camera granted\nuntil tonvo_trakvane_fail\ntap Dismiss");
    EXPECT_EQ(Reports().back(), "page scene_intro_6DOF trakvane_fail Orrery 6DOF");
    BackOut(3);
}

TEST_F(HubJourney, WithoutPositionalTrackingTheARStoryAsksForNoWalking) {
    Start();
    Do("phone ar unsupported", ToConnectPopup, ToTimeline, "tap Orrery");
    EXPECT_THAT(Screen(), AllOf(HasSubstr("not your steps"), Not(HasSubstr("WALK AROUND IT"))));
    Do("phone camera granted\nface floor\ntap Start\nuntil tonvo_inscene_6DOF\nwait 1.5");
    EXPECT_THAT(Screen(), AllOf(HasSubstr("STAY WHERE YOU ARE"), Not(HasSubstr("You will be walking"))));
    BackOut(5);
}

TEST_F(HubJourney, ADisconnectionPausesPlayUntilAWearableIsBack) {
    Start();
    Do(ToConnectPopup, ToTimeline, ToPlayback, "phone wearable off");
    EXPECT_THAT(Screen(), HasSubstr("CONNECTION LOST"));
    // The 21 s of waiting serve twice: no node is collected while play is paused, and the search
    // for the wearable runs out, which the next two checks see.
    EXPECT_FALSE(CollectsANode());
    EXPECT_EQ(Reports().back(), "page device_connect inscene_3DOF") << "The search has timed out";
    EXPECT_THAT(Screen(), HasSubstr("NO TONVO FOUND"));

    Do("phone wearable 2\ntap Connect\ntap Device");
    EXPECT_EQ(Reports().back(), "page inscene_3DOF device_connect Lamplighters 3DOF");
    EXPECT_TRUE(CollectsANode());

    Do("phone wearable press\nuntil tonvo_scene_intro_3DOF");
    BackOut(3);
}

TEST_F(HubJourney, ADisconnectionCallsOffTheMoveToTheHomeScreen) {
    Start();
    // Stops short of Ready: the wearable goes a second after the device is chosen, and 2.5 s later
    // the narrative page must still be missing from the reports.
    Do(ToConnectPopup, "phone location granted\ntap Connect\ntap Device\nwait 1\nphone wearable off\nwait 2.5");
    EXPECT_THAT(Screen(), HasSubstr("CONNECTION LOST"));
    EXPECT_THAT(Reports(), ElementsAre("page device_connect hub"));
    BackOut(1);
}

TEST_F(HubJourney, TheScanTimesOutBehindTheConnectScreenWithoutClosingTheModule) {
    Start();
    // With the floor off the scan cannot succeed, and it is still going when the wearable drops
    // out after 4 s. Its failure comes up behind the connect screen and is dismissed once the
    // wearable is back.
    Do(ToConnectPopup, ToTimeline, "phone camera granted\nphone floor off\ntap Orrery\ntap Start\nwait 4");
    Do("phone wearable off\nuntil tonvo_scan_fail\nphone wearable 1\ntap Device\ntap Dismiss");
    EXPECT_THAT(Screen(), HasSubstr("PLACE IN MY ROOM"));
    BackOut(3);
}

TEST_F(HubJourney, NodesUnlockAnEntryAndSurviveARestart) {
    // Pressing near the end of the timeline bar skips to the end of the experience, which collects
    // its nodes without playing it through.
    constexpr const char* ScrubToEnd = "press 850 2008\nwait 0.4\nrelease";
    Start();
    Do(ToConnectPopup, ToTimeline, "tap Seedfall");
    EXPECT_THAT(Screen(), HasSubstr("Collect 4 nodes"));

    Do(ToPlayback, ScrubToEnd, "tap Continue\nphone camera granted\nface floor\ntap Orrery\ntap Start\ntap Begin");
    // Lamplighters leaves three nodes, so this one is the fourth that Seedfall needs. The node has
    // to be faced first, as a tap by name finds controls that are on the screen.
    Do("wait 0.5\nface OrreryNode1\ntap OrreryNode1");
    EXPECT_THAT(Screen(), Not(HasSubstr("Seedfall"))) << "The banner waits for the player";
    Do("tap ClosePlayer");
    EXPECT_THAT(Screen(), HasSubstr("Seedfall is now open"));
    Do("tap Menu\ntap ToTimeline\nwait 0.4");
    BackOut(2);

    // A new run on the same folder, so the 4 of 8 can come from the stored data alone.
    Start();
    Do(ToConnectPopup, ToTimeline);
    EXPECT_THAT(Screen(), HasSubstr("4 / 8"));
    Do("tap Nodes\ntap node-orrery-gears\ntap ClosePlayer\ntap CloseTray\ntap Seedfall\ntap Start");
    Do("until tonvo_inscene_3DOF\nwait 1");
    EXPECT_THAT(Screen(), Not(HasSubstr("HOW IT WORKS")));
    EXPECT_THAT(
        Reports(),
        IsSupersetOf({"page BTS_collectiontray timeline_menu", "page BTS_collectiontray BTS_contentplayback",
                      "page timeline_menu BTS_collectiontray", "page inscene_3DOF scene_intro_3DOF Seedfall 3DOF"}));
    BackOut(4);
}

TEST_F(HubJourney, WithoutAssetsItFailsAndCanStillBeClosedAfterAReload) {
    Start();
    // Reload runs into the same failure, so critical_fail is reported twice, and a single back key
    // still closes the module.
    Do("open {\"module\": \"hub\"}\nuntil tonvo_critical_fail\ntap Reload\nuntil tonvo_critical_fail");
    EXPECT_THAT(Screen(), HasSubstr("SIGNAL LOST"));
    EXPECT_THAT(Reports(), ElementsAre("page critical_fail hub", "page critical_fail hub"));
    BackOut(1);
}

TEST_F(HubJourney, ALinkOpensOnlyOnlineAndInTheUsersLanguage) {
    Start();
    // The language is set before the hub opens. Offline, the tap brings a notice and no device
    // call, so the one device line counted further down belongs to the Help link.
    Do("phone language de-AT", ToConnectPopup, "tap Shop\ntap OpenLink");
    EXPECT_THAT(Screen(), HasSubstr("KEINE VERBINDUNG"));
    EXPECT_THAT(run->Lines("device"), IsEmpty());
    EXPECT_EQ(Reports().back(), "action shoptonvo tonvo");

    Do("phone network on\ntap Help\ntap OpenLink");
    ASSERT_THAT(run->Lines("device"), SizeIs(1));
    EXPECT_THAT(run->Lines("device").front().ToJson(), HasSubstr("de/hilfe"));
    BackOut(1);
}

TEST_F(HubJourney, ThreeTapsOpenTheDebugConsoleInADebugRun) {
    Start({"--debug"});
    Do(ToConnectPopup, "tap 540 60\nwait 0.1\ntap 540 60\nwait 0.1\ntap 540 60");
    EXPECT_THAT(Screen(), HasSubstr("Finished Loading Files"));
    // One back key is still enough after the console has been used, so it leaves no extra screen
    // to close.
    Do("tap Features\ntap Realign");
    BackOut(1);
}

} // namespace
