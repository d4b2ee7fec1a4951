/*
 * Checks moves between the hub's states: that one transition runs at a time, that it cleans up
 * after itself, and that a failed or abandoned one leaves the app usable. The tests request a
 * state or press a button, often a second time while the first is still being handled, then settle
 * and compare state, shown text and object counts. Expected warnings are taken from the log, both
 * to count them and to keep the fixture from failing on them.
 */
#include "engine/render/Camera.h"
#include "media/tracking/TrakvaneService.h"
#include "shell/experience/Experience.h"
#include "tests/shell/app/HubTest.h"

using namespace Pelmar;
using namespace Vantel;

namespace {

using HubTransitions = Testing::HubTest;

TEST_F(HubTransitions, EveryStyleEndsWithOnlyTheNextPanelShownAndAtRest) {
    using enum TransitionStyle;
    bool toHome = true;
    // Home and the timeline alternate, so successive styles each have a different panel to bring
    // in.
    for (const TransitionStyle style : {None, Hidden, FadeLeft, FadeRight, FadeOver, FadeUnder, FadeBlack}) {
        SCOPED_TRACE(EnumName(style));
        int completions = 0;
        app->SetNextState(toHome ? MobileAppState::Home : MobileAppState::Timeline, style, [&] { ++completions; });
        // Asked for while the first change is under way, even with the style None. It must be
        // refused once, and its callback must not run.
        app->SetNextState(MobileAppState::Failure, style, [] { ADD_FAILURE(); });
        Settle();

        EXPECT_EQ(TakeLogged("Ignoring State Change Request [Transition] to [Failure]"), 1);
        EXPECT_EQ(completions, 1);
        EXPECT_EQ(Shows("THE SKY IS SPEAKING"), toHome);
        EXPECT_EQ(Shows("TIMELINE"), !toHome);
        EXPECT_EQ(bool{Find<Transform>("Orrery")}, !toHome);
        // Panels are held under these two parents only while they move, so a child left here would
        // be a transition that was not finished.
        EXPECT_EQ(Find<Transform>("NextPanel")->ChildCount() + Find<Transform>("CurrentPanel")->ChildCount(), 0);
        toHome = !toHome;
    }
}

TEST_F(HubTransitions, AnExperienceThatCannotBeLoadedOrSetUpLeavesThePreviewUsable) {
    const Shared<ExperienceData> record = Record("Lamplighters");
    const auto expectFault = [this](std::string_view text) {
        // Counted with the preview up, so a half-built experience that stayed behind would raise
        // the number.
        const int objects = Scenes::ObjectCount();
        app->ButtonEvt_Preview_3DoF_Start();
        Settle();
        RunFor(0.5f);
        EXPECT_GT(TakeLogged(text), 0);
        EXPECT_EQ(TakeLogged("staying in [Preview3DoF]"), 1);
        EXPECT_EQ(app->CurrentExperienceName(), "Lamplighters");
        EXPECT_TRUE(Offers("Start"));
        EXPECT_LE(Scenes::ObjectCount(), objects);
    };
    Preview("Lamplighters");

    // The record is shared with the app, so the edit takes effect there. It is put back before the
    // next case, which would otherwise fail on the path again.
    const std::string path = std::exchange(record->Experience, "Nowhere");
    expectFault("Nowhere");
    record->Experience = path;

    // Now the experience itself loads, and the fault comes later, when its nodes are matched with
    // the empty list.
    const std::vector<BtsData> nodes = std::exchange(record->BtsNodes, {});
    expectFault("Number of nodes and Node data dont match");
    record->BtsNodes = nodes;

    app->ButtonEvt_Preview_3DoF_Start();
    Settle();
    EXPECT_TRUE(app->CurrentExperience());
}

TEST_F(HubTransitions, NothingElseStartsDuringATransitionOrBehindTheOverlay) {
    app->ButtonEvt_Timeline_Experience(Record("Lamplighters"));
    // No frame runs between the two presses; the first one wins.
    app->ButtonEvt_Timeline_Experience(Record("Seedfall"));
    Settle();
    EXPECT_EQ(app->CurrentExperienceName(), "Lamplighters");

    app->ButtonEvt_Preview_3DoF_Start();
    // Presses Back and Start on each frame until the overlay lifts, for 300 frames or five seconds
    // at most. The check after the loop tells a lifted overlay from a spent limit.
    for (int frame = 0; frame < 300 && app->IsForegroundEnabled(); ++frame) {
        app->HandleBack();
        app->ButtonEvt_Preview_3DoF_Start();
        Step();
    }
    EXPECT_FALSE(app->IsForegroundEnabled());
    EXPECT_EQ(app->AppState(), MobileAppState::Experience3DoF);
    EXPECT_TRUE(app->IsPopupEnabled()) << "The instructions are still up";
}

TEST_F(HubTransitions, AbandoningTheFloorScanStopsTrackingAndKeepsTheRecord) {
    SceneObject& arCamera = Find<Services::TrakvaneService>()->Camera()->Object();
    panels->Experience6DoF().AssignData(Record("Orrery"));
    GoTo(MobileAppState::ScanningFloor);
    // Switched on by hand, so that there is something for Back to switch off.
    arCamera.SetActive(true);

    app->HandleBack();
    Settle();
    EXPECT_FALSE(arCamera.ActiveSelf());
    EXPECT_FALSE(app->IsScanningFloor());
    EXPECT_EQ(app->CurrentExperienceName(), "Orrery");
}

TEST_F(HubTransitions, AGrantRunsOnlyWhatWasLastWaitingForOne) {
    app->ButtonEvt_Popup_Tonvo_Connect();
    RunFor(0.5f);
    app->ShowPopup(false);
    Preview("Orrery");
    app->ButtonEvt_Preview_6DoF_Start();

    // Two requests have waited by now, the wearable's and the camera's. The grant must start the
    // loading of the experience and leave the older request alone.
    app->PermissionEvt_RequestCallback(Native::PermissionTypes::Camera, Native::PermissionStatus::Granted);
    EXPECT_TRUE(app->IsForegroundEnabled());
    EXPECT_FALSE(app->IsTonvoConnectVisible());
}

TEST_F(HubTransitions, ThirtyVisitsToAnExperienceLeaveNothingBehind) {
    const auto visit = [this] {
        app->ButtonEvt_Preview_3DoF_Start();
        Settle();
        ASSERT_TRUE(app->CurrentExperience());
        app->HandleBack();
        Settle();
    };
    const auto census = [this] {
        RunFor(1);
        return std::pair{Scenes::ObjectCount(), RoutineCount()};
    };
    // With this set the instructions stay away, so the single Back in a visit leaves the
    // experience and does not close a popup.
    app->SetRan3DoFExperience(true);
    Preview("Lamplighters");

    const auto before = census();
    for (int i = 0; i < 30; ++i) visit();
    // The match is exact: one object left per visit would show as 30 more.
    EXPECT_EQ(census(), before);
}

} // namespace
