/*
 * Drives the Venturis module through user journeys in a host process and judges it by the texts on
 * the screen, the calls to the host and the files in the data folder. Commands come from
 * constants, from sections of a script file or from the test itself, and are mostly run through
 * After or Seen, which read the screen back. Some tests store settings first to skip the early
 * part of the flow, and others start a second host on the same folder to see what was remembered.
 */
#include <algorithm>
#include <fstream>
#include <iterator>
#include <set>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "tests/support/Folders.h"
#include "tests/support/HostRun.h"

using namespace testing;
using Testing::HostRun;
using Vantel::Data;
namespace fs = std::filesystem;

namespace {

// Ends with a newline so that more commands can be appended directly. Closed begins with one
// instead, because it follows a last command that has none.
constexpr const char* Open = "open venturis\nuntil onModuleOpened\n";
/// With the droids awake already.
constexpr const char* ToTheViewer =
    "open venturis\nuntil onModuleOpened\ntap AllowCamera\ntap Ondrel\nface floor\ntap Place\n";
constexpr const char* Closed = "\nuntil onModuleClosed";

class VenturisJourneyTest : public Test {
protected:
    /// The journey's commands from the comment that begins with `from` to the one that begins with `to`.
    static std::string Journey(std::string_view from = "", std::string_view to = "\n") {
        std::ifstream script{Testing::SourceFolder() / "tests/journeys/venturis.script"};
        std::string commands;
        // An empty `from` takes the commands from the top of the file. The default `to` is a
        // newline, which no line from getline can contain, so the journey then runs to the end.
        bool within = from.empty();
        for (std::string line; std::getline(script, line);) {
            // Tested before the start mark, so a `to` comment that stands earlier in the script
            // than `from` gives no commands at all. Journey("Drag", "Tap") takes what lies between
            // "# Drag" and "# Tap".
            if (line.starts_with(fmt::format("# {}", to))) break;
            within = within || line.starts_with(fmt::format("# {}", from));
            if (within && !line.empty() && !line.starts_with('#')) commands += line + "\n";
        }
        return commands;
    }

    // Status 3 is what the full journey leaves for both droids once they are awake. The tests call
    // this before they start a host, and the temporary stream is closed by the end of the
    // statement, so the file is complete by then.
    void StoreDroids(int status) {
        std::ofstream{data / "settings.json"}
            << fmt::format(R"({{"droid.Ondrel.status": {0}, "droid.Tessik.status": {0}}})", status);
    }

    // Reads the file anew at each call, so a test can look at the settings while its host is still
    // running.
    Data Settings() const {
        std::ifstream file{data / "settings.json"};
        return Data::FromJson(std::string{std::istreambuf_iterator<char>{file}, {}});
    }

    std::vector<std::string> Gallery() const {
        std::vector<std::string> extensions;
        // The order of a directory iterator is unspecified, so callers must not compare in order.
        // It throws if the folder does not exist, so an empty result means a gallery that is there
        // and holds nothing.
        for (const auto& entry : fs::directory_iterator{data / "gallery"})
            extensions.push_back(entry.path().extension());
        return extensions;
    }

    /// The texts of a `screen` line.
    static std::vector<std::string> TextsOf(const Data& line) {
        std::vector<std::string> texts;
        for (const Data& text : line.At("screen").At("texts").Items()) texts.push_back(text.AsText());
        return texts;
    }

    /// The texts on the screen after the commands and a second for fades.
    static std::vector<std::string> After(HostRun& run, const std::string& commands) {
        // The added newline lets callers leave out their last one. After a failed command the
        // empty list would satisfy a Not(Contains(...)), so the failure is recorded here and
        // doesn't depend on the caller's matcher.
        if (!run.Do(commands + "\nwait 1\nscreen")) {
            ADD_FAILURE() << run.Errors();
            return {};
        }
        return TextsOf(run.Lines("screen").back());
    }

    /// Every text that the screen showed in the seconds after the commands, looked at four times a second.
    static std::set<std::string> Seen(HostRun& run, const std::string& commands, int seconds) {
        // Lines returns the screens of the whole run, so the earlier ones are counted first and
        // skipped below.
        const size_t before = run.Lines("screen").size();
        std::string looks;
        // Eight seconds make 32 looks. Texts that replace each other within that time are all
        // collected, where After would see just the last.
        for (int look = 0; look < seconds * 4; ++look) looks += "wait 0.25\nscreen\n";
        if (!run.Do(commands + "\n" + looks)) ADD_FAILURE() << run.Errors();
        std::set<std::string> texts;
        const std::vector<Data> screens = run.Lines("screen");
        for (size_t index = before; index < screens.size(); ++index)
            std::ranges::copy(TextsOf(screens[index]), std::inserter(texts, texts.end()));
        return texts;
    }

    static std::vector<std::string> Donations(const HostRun& run) {
        std::vector<std::string> calls = run.HostCalls();
        // The prefix keeps both the question for the status and the donation itself.
        std::erase_if(calls, [](const std::string& call) { return !call.starts_with("ACTIVITY_DONATION"); });
        return calls;
    }

    /// The pages and actions that the flow reported to the host, in order.
    static std::vector<std::string> Steps(const HostRun& run) {
        std::vector<std::string> steps;
        for (const Data& line : run.Lines("host")) {
            const Data* type = line.Find("type");
            // Host lines without a type are passed over, as are calls that do not track anything.
            if (!type || !type->AsText().starts_with("track")) continue;
            // The message is JSON inside a JSON text, so it needs a parse of its own. A trackState
            // names its page under PageName, the other track calls their action under Action.
            const Data message = Data::FromJson(line.At("message").AsText());
            steps.push_back(message.At(type->AsText() == "trackState" ? "PageName" : "Action").AsText());
        }
        return steps;
    }

    static void ExpectToLeave(HostRun& run, const std::string& commands) {
        // An expectation and not an assertion, so that the host is also finished when the closing
        // call did not come.
        EXPECT_TRUE(run.Do(commands + Closed)) << run.Errors();
        EXPECT_EQ(run.Finish(), 0) << run.Errors();
    }

    /// The journey's positions are for this screen, on which photos and videos are quick to draw.
    HostRun Phone() const { return HostRun{data.Path(), {"--size", "360x720", "--debug"}}; }

    Testing::TemporaryFolder data;
};

TEST_F(VenturisJourneyTest, FromTheFirstScanToASharedVideoAndThenASecondRun) {
    {
        // The inner scope ends the first host before the files are checked and a second host
        // starts on the same folder.
        HostRun run = Phone();
        ASSERT_TRUE(run.Do(Journey())) << run.Errors();
        EXPECT_EQ(run.Finish(), 0) << run.Errors();
        EXPECT_THAT(run.Errors(), Not(AnyOf(HasSubstr("[error]"), HasSubstr("[warning]"))));
        EXPECT_THAT(Donations(run), ElementsAre("ACTIVITY_DONATION_STATUS", "ACTIVITY_DONATION"));
        // The superset leaves order and extra steps open. The counts are exact: the game is won
        // once for each of the two droids.
        EXPECT_THAT(Steps(run), AllOf(IsSupersetOf({"scanner", "beacon found", "briefing", "placement", "game",
                                                    "viewer", "photo taken", "video taken"}),
                                      Contains("game won").Times(2), Contains("collection").Times(3)));
    }
    EXPECT_THAT(Gallery(), UnorderedElementsAre(".jpeg", ".mp4"));
    // The first element spells out its pair type, and the bare braces after it convert to the same
    // type.
    for (const auto& [key, value] :
         {std::pair{"droid.Ondrel.status", 3}, {"droid.Tessik.status", 3}, {"HasDonated", 1}}) {
        EXPECT_EQ(Settings().At(key).AsReal(), value) << key;
    }

    HostRun run = Phone();
    // Nothing is scanned in this run: both droids are awake from the stored status alone, and
    // tapping one leads past the game to the viewer.
    EXPECT_THAT(After(run, Open + std::string{"wait 3.5"}), Contains("AWAKE").Times(2));
    EXPECT_THAT(After(run, "tap Ondrel\nface floor\ntap Place"), Contains("PHOTO"));
    // The first back leaves the viewer for the collection, the second leaves the module.
    ExpectToLeave(run, "back\nwait 1\nback");
    // With HasDonated stored, the second run neither asks for the status nor donates.
    EXPECT_THAT(Donations(run), IsEmpty());
}

TEST_F(VenturisJourneyTest, ATappedDroidEndsTheHintAndAHeldOneFollowsTheFinger) {
    StoreDroids(3);
    HostRun run = Phone();
    EXPECT_THAT(After(run, Open + std::string{"tap AllowCamera\ntap Tessik\nface floor\ntap Place\nwait 5"}),
                Contains("SAY HELLO"));
    // Neither the script's drag nor a tap at 240 300 ends the hint. The tap from the script's next
    // section does.
    EXPECT_THAT(After(run, Journey("Drag", "Tap") + "tap 240 300"), Contains("SAY HELLO"));
    EXPECT_THAT(After(run, Journey("Tap", "A photo")), Not(Contains("SAY HELLO")));
}

TEST_F(VenturisJourneyTest, BackClosesTheTurnAndSizePadBeforeItLeavesTheViewerAndAShareKeepsItOpen) {
    StoreDroids(3);
    HostRun run = Phone();
    // The viewer is still there if the pad's DONE is gone and the collection's title has not
    // appeared.
    EXPECT_THAT(After(run, ToTheViewer + std::string{"wait 2\ntap Adjust\nwait 0.5\nback"}),
                AllOf(Contains("TURN & SIZE"), Not(Contains("DONE")), Not(Contains("THE LOST CREW"))));
    // Opening the instructions closes the pad too, so DONE must not return when they are closed.
    EXPECT_THAT(After(run, "tap Adjust\nwait 0.5\ntap Instructions\nwait 0.5\ntap CloseHelp"),
                AllOf(Contains("TURN & SIZE"), Not(Contains("DONE"))));
    // Here back ends only what the shutter opened, and the pad stays open behind it.
    EXPECT_THAT(After(run, "tap Adjust\nwait 0.5\ntap Shutter\nwait 1\nback"), Contains("DONE"));
    // The pad is still open from the step before, so this tap on Adjust closes it and back finds
    // nothing left to close but the viewer.
    EXPECT_THAT(After(run, "tap Adjust\nwait 0.5\nback"), Contains("THE LOST CREW"));
    ExpectToLeave(run, "back");
}

TEST_F(VenturisJourneyTest, AWheelHeldOnAVentIsToldOfEachBurnAndOfTheWayBack) {
    HostRun run = Phone();
    const std::string toTheMaze =
        "tap AllowCamera\ntap Scan\nface target\ntap MeetCrew\ntap Tessik\nwait 1\n"
        "tap Continue\nface floor\ntap Place\nwait 1\ntap Continue\nwait 5";
    // Nothing is burnt before the wheel moves. The press that follows is never released, so the
    // wheel stays held through both burns, and Seen is used because the two warnings follow one
    // another.
    EXPECT_THAT(After(run, Open + toTheMaze), Not(Contains(HasSubstr("BURNT"))));
    // One cell to the right of the start, then up into the vent, which a wall beyond holds it on while it burns twice.
    EXPECT_THAT(Seen(run, "press 180 627\nmove 230 627\nwait 0.9\nmove 180 627\nmove 180 577", 8),
                IsSupersetOf({"BURNT! ONE MORE SENDS YOU BACK", "BURNT TWICE: BACK TO THE START"}));
}

TEST_F(VenturisJourneyTest, ARecordingShowsItsTimeAndAVideoIsSavedOnce) {
    StoreDroids(3);
    HostRun run = Phone();
    // The wait of 1.2 and the second that After adds make 2.2 seconds of recording, shown as 0:02.
    EXPECT_THAT(After(run, ToTheViewer + std::string{"tap VideoMode\n"
                                                     "tap Shutter\nwait 1.2"}),
                Contains("0:02 / 0:15"));
    // The second tap on the shutter ends the recording. Contains compares whole texts, so SAVED
    // does not count as SAVE.
    EXPECT_THAT(After(run, "tap Shutter\ntap PlayPause\ntap Save\ntap AllowStorage\nuntil saveMedia"),
                AllOf(Contains("SAVED"), Not(Contains("SAVE"))));
    EXPECT_THAT(After(run, "tap Save"), Contains("SAVED"));
    // Save was tapped twice, yet the phone may be asked to store the video only once. The call's
    // name is matched by its ending.
    EXPECT_THAT(
        run.Lines("java"),
        Contains(Truly([](const Data& call) { return call.At("java").AsText().ends_with("saveMedia"); })).Times(1));
    // A new recording has not been saved yet, so the button offers SAVE again.
    EXPECT_THAT(After(run, "back\ntap VideoMode\ntap Shutter\nwait 1.2\ntap Shutter"), Contains("SAVE"));
}

TEST_F(VenturisJourneyTest, ARefusedCameraIsExplainedAndTheModuleCanBeLeft) {
    HostRun run = Phone();
    EXPECT_THAT(After(run, Open + std::string{"phone camera deny\ntap AllowCamera"}), Contains("CAMERA IS OFF"));
    // Going back after AskAgain counts as a refusal as well, and this second one takes the offer
    // to ask again away.
    EXPECT_THAT(After(run, "tap AskAgain\nwait 1\nback"),
                AllOf(Contains("CAMERA IS OFF"), Contains(StartsWith("Your phone will not ask again")),
                      Not(Contains("ASK AGAIN"))));
    ExpectToLeave(run, "back");
}

TEST_F(VenturisJourneyTest, ACameraRefusedAfterAskingAgainIsRememberedAcrossRuns) {
    {
        HostRun run = Phone();
        EXPECT_THAT(
            After(run, Open + std::string{"phone camera never\ntap AllowCamera\ntap AskAgain\ntap AllowCamera"}),
            AllOf(Contains("CAMERA IS OFF"), Not(Contains("ASK AGAIN"))));
        EXPECT_THAT(Steps(run), ElementsAre("camera refused", "camera refused"));
        ExpectToLeave(run, "back");
    }
    // The flag is stored as the text "True", not as a JSON boolean or a number.
    EXPECT_EQ(Settings().At("AskedAgain").AsText(), "True");
    HostRun run = Phone();
    // One tap now leads straight to the wording that the first run reached only after two
    // refusals.
    EXPECT_THAT(After(run, Open + std::string{"tap AllowCamera"}),
                AllOf(Contains(StartsWith("Your phone will not ask again")), Not(Contains("ASK AGAIN"))));
}

TEST_F(VenturisJourneyTest, ACameraThatIsGrantedInTheSettingsLetsTheLoadGoOn) {
    HostRun run = Phone();
    // Switching the focus off and on plays the trip to the settings and back. The permission
    // changes in between, so the module has to look at it again on its return, without another
    // tap.
    EXPECT_THAT(After(run, Open + std::string{"phone camera never\ntap AllowCamera\ntap OpenSettings\n"
                                              "until openApplicationSettings\nphone focus off\nphone camera granted\n"
                                              "phone focus on\nwait 3"}),
                Contains("THE LOST CREW"));
}

TEST_F(VenturisJourneyTest, AFailedArStartIsExplainedAndCanBeTriedAgainOrLeft) {
    // The phone is set up before the module opens, because the start of augmented reality is part
    // of opening. With the camera granted beforehand no AllowCamera tap is needed.
    const std::string failing = "phone camera granted\nphone ar -2\n" + std::string{Open};
    {
        HostRun run = Phone();
        EXPECT_THAT(After(run, failing), Contains(StartsWith("Augmented reality could not be started")));
        EXPECT_THAT(After(run, "phone ar ok\ntap TryAgain\nwait 3.5"), Contains("THE LOST CREW"));
        ExpectToLeave(run, "tap Back");
    }
    // The first host has left through the collection, so leaving from the error itself needs a
    // host of its own.
    HostRun run = Phone();
    ExpectToLeave(run, failing + "tap Leave");
}

TEST_F(VenturisJourneyTest, WithoutSpaceOrPermissionASaveAndAPhotoSaySoAndBackStillLeadsOut) {
    StoreDroids(3);
    HostRun run = Phone();
    EXPECT_THAT(After(run, ToTheViewer + std::string{"tap Shutter\n"
                                                     "phone storage deny\ntap Save\ntap AllowStorage"}),
                Contains("GALLERY IS OFF"));
    EXPECT_THAT(After(run, "tap LeaveStorage"), Contains("Saving needs access to your gallery"));
    EXPECT_THAT(After(run, "phone space 10\ntap Save\ntap AllowStorage"), Contains("Not enough free space to save"));
    // The phone's free space is still 10 from the step before, so now the photo itself can't be
    // stored.
    EXPECT_THAT(After(run, "back\ntap Shutter"), Contains("No photo taken. Is your storage full?"));
    // Neither the refused save nor the one without space may leave a file behind.
    EXPECT_THAT(Gallery(), IsEmpty());
    ExpectToLeave(run, "back\nwait 1\nback");
}

TEST_F(VenturisJourneyTest, AGalleryThatIsNeverAllowedLeadsToTheSettingsAndSavesOnTheWayBack) {
    StoreDroids(3);
    HostRun run = Phone();
    EXPECT_THAT(After(run, ToTheViewer + std::string{"tap Shutter\n"
                                                     "phone storage never\ntap Save\ntap AllowStorage"}),
                Contains("GALLERY IS OFF"));
    // Save is not tapped again: the save that was refused has to go through by itself once the
    // focus returns with the permission granted.
    EXPECT_THAT(After(run,
                      "tap StorageSettings\nuntil openApplicationSettings\nphone focus off\nphone storage granted\n"
                      "phone focus on\nuntil saveMedia"),
                AllOf(Contains("Saved to your gallery"), Not(Contains("GALLERY IS OFF"))));
}

TEST_F(VenturisJourneyTest, ASilentHostIsNotWaitedForLong) {
    HostRun run = Phone();
    // The journey up to "# The donation" ends in a newline, so the next command can follow it
    // directly.
    ASSERT_TRUE(run.Do("phone donation silent\n" + Journey("", "The donation") + "until ACTIVITY_DONATION_STATUS"))
        << run.Errors();
    // With the second from After the host has had about four seconds to answer before the flow
    // must have moved on.
    EXPECT_THAT(After(run, "wait 3"), Contains("ONDREL IS AWAKE"));
    // Without an answer nothing is stored, not even a 0 as in the offline case below.
    EXPECT_EQ(Settings().Find("HasDonated"), nullptr);
    ExpectToLeave(run, "back\nwait 1\nback");
}

TEST_F(VenturisJourneyTest, OfflineADonationIsNotSentAndNobodyIsThanked) {
    HostRun run = Phone();
    ASSERT_TRUE(run.Do(Journey("", "The donation") + "until ACTIVITY_DONATION_STATUS\nphone network off\ntap Donate"))
        << run.Errors();
    // A short wait, because the notice passes: the look after three more seconds already expects
    // the next screen.
    EXPECT_THAT(After(run, "wait 0.2"), AllOf(Contains("NOT SENT"), Not(Contains("THANK YOU"))));
    // The status was answered before the network went, so the key exists and must still say 0.
    EXPECT_EQ(Settings().At("HasDonated").AsReal(), 0);
    EXPECT_THAT(After(run, "wait 3"), Contains("ONDREL IS AWAKE"));
}

TEST_F(VenturisJourneyTest, BackLeadsOutOfTheWaitForASilentHost) {
    HostRun run = Phone();
    // Back follows the question at once, so the collection must appear well before the silence
    // would have ended the wait. The droid that was won stays awake.
    EXPECT_THAT(
        After(run, "phone donation silent\n" + Journey("", "The donation") + "until ACTIVITY_DONATION_STATUS\nback"),
        AllOf(Contains("THE LOST CREW"), Contains("AWAKE")));
}

TEST_F(VenturisJourneyTest, EitherDevelopmentLoaderStartsTheModuleFromStoredBundles) {
    fs::create_directories(data / "persistent/android");
    for (const char* bundle : {"android/venturis.vantel3d", "android/data.vantel3d"}) {
        // Stored bundles take the place of a download. The folder is made first because copy_file
        // does not create it.
        fs::copy_file(Testing::BuildFolder() / "bundles" / bundle, data / "persistent" / bundle);
    }
    for (const char* scene : {"DevelopmentStart", "VenturisDevelopmentStart"}) {
        HostRun run = Phone();
        EXPECT_THAT(
            After(run, fmt::format("phone camera granted\nscene {}\ntap Scan\nface target\ntap MeetCrew", scene)),
            Contains("THE LOST CREW"));
        EXPECT_EQ(run.Finish(), 0) << run.Errors();
        // Without this the second scene would start with the droid settings of the first and not
        // from a fresh scan.
        fs::remove(data / "settings.json");
    }
}

} // namespace
