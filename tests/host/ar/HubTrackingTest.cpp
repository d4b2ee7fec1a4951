/*
 * Runs the hub's AR service against the simulated room and checks the planes, targets and datasets
 * it reports. A test makes the rig, starts the service, turns or moves the phone and runs frames;
 * listeners gather the reports in lists that the test then compares. What the device can do is set
 * through the tracking object, and expected log lines are checked by their count.
 */
#include "engine/ar/ArSession.h"
#include "engine/ar/ImageTracker.h"
#include "engine/assets/Bundles.h"
#include "engine/assets/TextAsset.h"
#include "engine/device/Storage.h"
#include "engine/render/image/ImageCodec.h"
#include "engine/runtime/Files.h"
#include "media/tracking/CallbackAnchorEventHandler.h"
#include "media/tracking/CallbackTrackableEventHandler.h"
#include "media/tracking/TrakvaneService.h"
#include "tests/host/ar/RoomTest.h"

using namespace Vantel;
using namespace Pelmar::Services;
using namespace testing;
using Testing::IsAt;

namespace {

using TrackedStatus = TrakvaneService::TrackedStatus;

class HubTracking : public Testing::RoomTest {
public:
    // The given fields are pasted into the rig's description, so a test can change settings before
    // the service exists. The listeners are added before the first Step, so reports from that
    // frame are not missed.
    void MakeRig(std::string_view fields = "{}") {
        service = Make(fmt::format("{{include: Ar/HubRig, Pelmar.Services.TrakvaneService: {}}}", fields))
                      ->GetComponent<TrakvaneService>();
        service->Evt_PlaneTrackingFound.Add([this](const auto& plane) { planes.push_back(plane->Position()); });
        service->Evt_ImageTrackingStatusUpdated.Add([this](const auto& name, auto status) {
            reports.push_back(name + (status == TrackedStatus::Tracked ? " tracked" : " lost"));
        });
        Step();
    }
    void StartRig() {
        MakeRig();
        Finish(service->StartTrakvane({}));
        ASSERT_TRUE(service->IsRunning());
    }

    static Bytes Shipped(const std::string& path) { return Bundles::Package().Load<TextAsset>(path)->Content(); }

    Handle<TrakvaneService> service;
    std::vector<Vec3> planes;
    std::vector<std::string> reports;
};

TEST_F(HubTracking, FacingTheFloorFindsAPlaneAfterTheDelayAndOnEveryHitFromThenOn) {
    StartRig();
    std::string anchorEvents;
    Find<CallbackAnchorEventHandler>()->OnFoundTracking.Add([&] { anchorEvents += "found "; });
    Find<CallbackAnchorEventHandler>()->OnLostTracking.Add([&] { anchorEvents += "lost"; });
    service->SetPlaneTrackingEnabled(true);
    // Looking down at 45 degrees from 1.4 m up meets the floor 1.4 m ahead, as both sides of that
    // triangle are equal. Nothing is reported after 0.9 s and more than five hits after 1.2 s, so
    // the delay ends between the two and does not apply again to later hits.
    Look({.pitch = -45});
    RunFor(0.9f);
    EXPECT_THAT(planes, IsEmpty());
    RunFor(0.3f);
    EXPECT_THAT(planes, AllOf(SizeIs(Gt(5)), Each(IsAt(Vec3{0, -1.4f, 1.4f}))));

    // With the search off the container keeps its spot while the camera follows the phone, from
    // the origin to x 1, z -1. The exact string shows that the anchor reported found once, despite
    // the many hits, and then lost once.
    service->SearchForPlanes(false);
    pose.MoveTo({1, -1});
    Look({.yaw = 30, .pitch = -20});
    EXPECT_THAT(service->ARContainer()->Position(), IsAt(Vec3{0, -1.4f, 1.4f}));
    EXPECT_THAT(service->Camera()->GetTransform().Position(), IsAt(Vec3{1, 0, -1}));
    EXPECT_EQ(anchorEvents, "found lost");

    service->StopTrakvane();
    EXPECT_FALSE(service->Camera()->Object().ActiveSelf());
    EXPECT_THAT(service->Camera()->GetTransform().Position(), IsAt(Vec3{0}));
}

TEST_F(HubTracking, WithoutAFloorNothingIsFoundButWithoutArSupportTheAnchorObjectStandsIn) {
    StartRig();
    tracking.SetFloorVisible(false);
    service->SetPlaneTrackingEnabled(true);
    Look({.pitch = -45});
    RunFor(3);
    EXPECT_THAT(planes, IsEmpty());

    // Plane tracking goes off and on around the change, so the search begins anew without platform
    // tracking. One plane is then reported in three seconds instead of one per hit.
    service->SetPlaneTrackingEnabled(false);
    tracking.SetPlatformTracking(false);
    service->SetPlaneTrackingEnabled(true);
    RunFor(3);
    EXPECT_THAT(planes, SizeIs(1));
}

TEST_F(HubTracking, AFailedLoadReportsItsTextAndCanBeRetried) {
    // Set before the rig is made, since without delayed initialization the service loads by itself
    // and the test makes no call to start it.
    tracking.SetOutcome(-2);
    MakeRig("{_delayedInitialization: false}");
    std::vector<int> codes;
    service->Evt_TrakvaneInitFailed.Add([&](int code, const std::string&) { codes.push_back(code); });
    RunFor(3);
    EXPECT_EQ(TakeLogged(LogLevel::Error,
                         "Trakvane initialization failed: Failed to initialize Trakvane because this "
                         "device is not supported."),
              1);
    EXPECT_THAT(codes, ElementsAre(-2));
    EXPECT_EQ(service->Status(), Status::Error);
    EXPECT_FALSE(service->IsRunning());

    tracking.SetOutcome(ArDevice::Ready);
    service->Retry();
    RunFor(2);
    EXPECT_EQ(service->Status(), Status::Complete);
    EXPECT_TRUE(service->IsRunning());
}

TEST_F(HubTracking, AStartThatIsStoppedAtAnyPointNeverRuns) {
    MakeRig("{_cameraDeviceSettings: []}");
    // At 0 s the start is stopped while the permission is refused; the later times stop it with
    // the permission granted. Granting it afterwards and running the routine to its end shows that
    // a stopped start does not come back to life.
    for (const float after : {0.0f, 0.1f, 0.2f, 0.8f}) {
        SetPermission(after > 0);
        const RoutineHandle start = service->StartTrakvane();
        RunFor(after);
        service->StopTrakvane();
        SetPermission(true);
        ASSERT_TRUE(RunUntil([&] { return !start.IsRunning(); }));
        EXPECT_FALSE(service->IsRunning()) << after;
        EXPECT_FALSE(service->Camera()->Object().ActiveSelf()) << after;
    }
    EXPECT_GT(TakeLogged(LogLevel::Warning, "no camera settings"), 0);
}

TEST_F(HubTracking, ATargetIsReportedOnlyWhileItIsInViewAndAnActiveDatasetHoldsItsPicture) {
    StartRig();
    const Bytes other = DatasetFiles::PackPictures({EncodePng(Pixmap{8, 8, Color32{20, 30, 50, 255}})});
    service->AddDatasets({{"ar", Shipped("Ar/Poster.xml"), Shipped("Ar/Poster.dat")},
                          {"other", ToBytes(R"(<target name="Other" width="1" height="1"/>)"), other}});
    service->CreateDatasets();
    service->SetTargetTrackingEnabled(true);
    // Both datasets exist but the poster's is inactive, so looking straight at it must report
    // nothing.
    service->ActivateDataSet("other");
    LookAtTarget();
    EXPECT_THAT(reports, IsEmpty());

    service->ActivateDataSets();
    Step(3);
    const Handle<TrackedTarget> poster = service->GetTrackableBehaviour("Poster");
    EXPECT_THAT(service->Camera()->WorldToViewport(poster->GetTransform().Position()), IsAt(Vec3{0.5f, 0.5f, 1.5f}));
    Look({.yaw = -60});
    EXPECT_THAT(reports, ElementsAre("Poster tracked", "Poster lost"));

    service->DeactivateDataSet("other");
    service->DestroyDataset("other");
    EXPECT_THAT(service->GetDataSets(), SizeIs(1));
    service->StopTrakvane();
    Step();
    EXPECT_THAT(service->GetDataSets(), IsEmpty());
    EXPECT_FALSE(poster);
}

TEST_F(HubTracking, StoppingLeavesNoDatasetInTheTrackerSoRestartsDoNotPileThemUp) {
    StartRig();
    for (int run = 0; run < 3; ++run) {
        service->AddDataset({"ar", Shipped("Ar/Poster.xml"), Shipped("Ar/Poster.dat")});
        service->CreateDatasets();
        service->ActivateDataSets();
        service->SetTargetTrackingEnabled(true);
        // The handle is taken while the service runs and read again after the stop. A dataset left
        // behind would make the sizes 2 in the second round.
        const Handle<ImageTracker> tracker = ArSession::Get().GetImageTracker();
        EXPECT_THAT(tracker->Datasets(), SizeIs(1)) << run;
        EXPECT_THAT(tracker->ActiveDatasets(), SizeIs(1)) << run;
        LookAtTarget();
        EXPECT_THAT(reports, ElementsAre("Poster tracked")) << run;

        service->StopTrakvane();
        Step();
        EXPECT_THAT(tracker->Datasets(), IsEmpty()) << run;
        EXPECT_THAT(tracker->ActiveDatasets(), IsEmpty()) << run;
        reports.clear();
        Finish(service->StartTrakvane({}));
    }
}

TEST_F(HubTracking, ABadDatasetIsRefusedAndLeavesNoTarget) {
    StartRig();
    const Bytes xml = Shipped("Ar/Poster.xml"), dat = Shipped("Ar/Poster.dat");
    PelmarDataSet empty;
    empty.Name = "empty";
    // Writing a file under blocked.xml makes a folder of that name, so the dataset's own file
    // cannot be written there.
    Files::WriteAtomically(Storage::CacheFolder() + "/blocked.xml/inside", {});
    const std::pair<PelmarDataSet, std::string> cases[] = {
        {empty, "Bad DataSet empty"},
        {{"../outside", xml, dat}, "may not be called"},
        {{"blocked", xml, dat}, "cannot be written"},
        {{"cut", xml, Bytes(dat.begin(), dat.end() - 1)}, "end early"},
        {{"foreign", xml, ToBytes("Something else")}, "another kind"},
        {{"open", ToBytes("<target name=\""), dat}, "not closed"},
        {{"flat", ToBytes(R"(<target name="A" width="nan" height="1"/>)"), dat}, "bad width"},
    };
    for (const auto& [record, message] : cases) {
        service->AddDataset(record);
        EXPECT_FALSE(service->CreateDataset(record.Name));
        EXPECT_EQ(TakeLogged(message), 1) << message;
    }
    // The last four cases get as far as loading; the first three are refused before it.
    EXPECT_EQ(TakeLogged("DataSet.Load failed"), 4);
    EXPECT_FALSE(Find<TrackedTarget>());

    // The record stayed in the service although its creation failed, so the same name counts as
    // taken.
    service->AddDataset(empty);
    EXPECT_EQ(TakeLogged("A Dataset by that name [empty] Already exists"), 1);
}

} // namespace
