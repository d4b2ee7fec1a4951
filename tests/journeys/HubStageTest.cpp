/*
 * Plays the hub's test scenes and its module through a HostRun and checks the screen's JSON along
 * the way. Start must come first, as Do and TearDown use the run it creates; TearDown then expects
 * the run to end with status 0.
 */
#include <gmock/gmock.h>

#include "engine/runtime/Files.h"
#include "tests/support/Folders.h"
#include "tests/support/HostRun.h"

using testing::HasSubstr;
using testing::Not;

namespace Testing {
namespace {

// Both permissions are granted first, so no request gets in the way of the taps.
constexpr const char* ToTimeline =
    "phone location granted\nphone camera granted\ntap SkipMovie\ntap Connect\ntap Device\ntap Ready";

class HubStage : public testing::Test {
public:
    void Start(std::vector<std::string> arguments = {}) { run.emplace(data.Path(), std::move(arguments)); }

    /// Answers what is on the screen afterwards.
    std::string Do(const std::string& commands) {
        if (run->Do(commands + "\nscreen")) return run->Lines("screen").back().ToJson();
        // Recorded here because the empty answer would satisfy a Not(HasSubstr) check.
        ADD_FAILURE() << commands << '\n' << run->Errors();
        return {};
    }

    void TearDown() override { EXPECT_EQ(run->Finish(), 0) << run->Errors(); }

    TemporaryFolder data;
    std::optional<HostRun> run;
};

TEST_F(HubStage, TheExperienceHarnessPlaysPausesSkipsAndReplays) {
    Start();
    EXPECT_THAT(Do("scene ExperienceTest hub\nwait 2.5"), HasSubstr("The storm took the light"));
    // The 2.5 s played and the five added give 7.5 s; the 3 s of waiting do not count while
    // paused.
    EXPECT_THAT(Do("tap Pause\nwait 3\ntap AddFive\nwait 0.1"), HasSubstr("00:07:"));
    EXPECT_THAT(Do("drag 200 1900 540 1900 0.5\nwait 1"), testing::ContainsRegex("00:(19|20):"));
    EXPECT_THAT(Do("tap Replay\nwait 1.2"), HasSubstr("00:01:"));
}

TEST_F(HubStage, TheTrackingHarnessAsksForTheCameraAndSurvivesAFailedStart) {
    Start();
    EXPECT_THAT(Do("scene ArTest hub\nphone camera deny\ntap Enable\ntap Allow\nwait 1"), HasSubstr("CAMERA NEEDED"));
    // The failed start must lead back to the harness's own screen, from which the next line
    // enables tracking.
    EXPECT_THAT(Do("phone ar -1\ntap Allow\nwait 3"), HasSubstr("TRACKING TEST"));
    EXPECT_THAT(Do("phone ar ok\ntap Enable\nface floor\nwait 4\ntap 540 1000"), HasSubstr("STOP"));
    EXPECT_THAT(Do("face Model\ntap Disable\nwait 0.1"), HasSubstr("TRACKING TEST"));
}

TEST_F(HubStage, AnExperienceStandsWhereTheUserLooksWhateverCameBeforeIt) {
    Start({"hub"});
    Do(ToTimeline);
    // Begin is tapped while the phone faces 70 degrees, so the node appears there and is out of
    // view at -60 until Realign6DoF moves it. The second experience begins at -60 and must stand
    // there as well.
    Do("tap Orrery\ntap Start\nwait 3\nwalk 0.5 0.5\npose 70 -50 0\ntap Begin\npose 70 -20 0");
    EXPECT_THAT(Do("wait 1"), HasSubstr("OrreryNode1"));
    EXPECT_THAT(Do("pose -60 -20 0\nwait 1"), Not(HasSubstr("OrreryNode1")));
    EXPECT_THAT(Do("tap Menu\ntap Realign6DoF\nwait 1"), HasSubstr("OrreryNode1"));

    const std::string screen = Do("back\nwait 2\nback\ntap Lamplighters\ntap Start\ntap Begin\nwait 1");
    for (const char* node : {"LampNode1", "LampNode2", "LampNode3"}) EXPECT_THAT(screen, HasSubstr(node));
}

TEST_F(HubStage, TheDebugPanelWipesEverythingAndClosesTheModule) {
    const std::filesystem::path kept = data.Path() / "persistent" / "kept.txt";
    const std::filesystem::path settings = data.Path() / "settings.json";
    Vantel::Files::WriteAtomically(kept, Vantel::ToBytes("text"));
    // Seeds a collected node, so the wipe has something to remove.
    Vantel::Files::WriteAtomically(settings, Vantel::ToBytes(R"({"node-orrery-gears": 0})"));
    Start({"hub", "--debug"});
    Do(ToTimeline);
    EXPECT_THAT(Do("wait 2\ntap 540 10\ntap 540 10\ntap 540 10\nwait 1.5"), HasSubstr("Current FPS : 60.00"));
    EXPECT_THAT(Do("tap Features\nwait 0.1"), Not(HasSubstr("CLEAR DATA")));
    // Goes to the run directly, as the helper would ask for the screen after the module has
    // closed.
    run->Do("tap CloseFeatures\ntap ClearData\nuntil onModuleClosed");
    EXPECT_THAT(run->HostCalls(), testing::Contains("onModuleClosed"));
    EXPECT_FALSE(std::filesystem::exists(kept));
    EXPECT_THAT(std::string{Vantel::AsText(Vantel::Files::Read(settings))}, Not(HasSubstr("node-")));
}

TEST_F(HubStage, OutsideADebugRunTheGestureDoesNothing) {
    Start({"hub"});
    Do(ToTimeline);
    EXPECT_THAT(Do("wait 2\ntap 540 10\ntap 540 10\ntap 540 10\nwait 1"), Not(HasSubstr("CONSOLE")));
}

} // namespace
} // namespace Testing
