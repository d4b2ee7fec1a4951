/*
 * Checks the placing, tapping and dragging of AR content and the finding of targets with the
 * Venturis service in the simulated room. Load makes the rig and waits until the service is
 * active, and Place then leaves an object on the floor. The tests turn the phone or feed touches,
 * and read the scene, a rendered picture or the service's state.
 */
#include "engine/ar/ArSession.h"
#include "engine/assets/Bundles.h"
#include "engine/assets/TextAsset.h"
#include "engine/input/InputFeed.h"
#include "media/twins/ARObject.h"
#include "media/twins/Gyro.h"
#include "media/twins/TrakvaneService.h"
#include "tests/host/ar/RoomTest.h"

using namespace Vantel;
using namespace Pelmar::Venturis;
using Testing::IsAt;

namespace {

// The centre of the 270 x 540 screen that RoomTest sets up.
const Vec2 Middle{135, 270};

class VenturisTracking : public Testing::RoomTest {
public:
    // Found and Tapped start inactive and are switched on by the handler's two events, so Raised
    // can read later whether each has fired. The fields land at the end of a line, so a text that
    // goes on after a line break can close the service's entry and add another key to the rig, as
    // the test with the disabled gyro does.
    void Load(std::string_view fields = "{}") {
        const Handle<SceneObject> rig = Make(fmt::format(R"(
include: Ar/VenturisRig
Pelmar.Venturis.TrakvaneService: {}
Pelmar.Venturis.PlaneFinderHandler:
  _onFoundPlane: {{target: Found, call: SetActive, with: true}}
  _onTapToPlace: {{target: Tapped, call: SetActive, with: true}}
children: [{{name: Found, active: false}}, {{name: Tapped, active: false}}]
)",
                                                         fields));
        service = rig->GetComponent<TrakvaneService>();
        ASSERT_TRUE(RunUntil([&] { return service->Active(); }));
    }

    /// On the floor, 1.4 m ahead.
    Handle<ARObject> Place() {
        service->SetPlaneTrackingEnabled(true);
        service->SetArEnabled(true);
        Look({.pitch = -45});
        RunFor(1.5f);
        service->ArObject()->SetIsPlaced(true);
        service->SetPlaneTrackingEnabled(false);
        RunFor(0.5f);
        return service->ArObject();
    }

    void Tap() {
        // Both come before the next frame, so no time passes between press and release and the
        // touch is a tap, not a drag.
        InputFeed::Press(Middle);
        InputFeed::Release();
        Step(3);
    }
    static bool Raised(std::string_view name) { return Find<SceneObject>(name)->ActiveSelf(); }

    /// The middle of the pixels in which that channel stands alone.
    static Vec2 CentreOf(const Pixmap& picture, std::uint8_t Color32::*channel) {
        // Adds up x and y and counts the pixels in z, so the last line divides by the count. A
        // channel at 255 leaves less than 25 for the other two together, which keeps white and
        // blended pixels out.
        Vec3 sum;
        for (int y = 0; y < picture.Height(); ++y) {
            for (int x = 0; x < picture.Width(); ++x) {
                const Color32 pixel = picture.At(x, y);
                if (pixel.*channel > 240 && pixel.r + pixel.g + pixel.b < 280) sum += Vec3{x, y, 1};
            }
        }
        return Vec2{sum} / sum.z;
    }

    Handle<TrakvaneService> service;
};

TEST_F(VenturisTracking, PlacedContentStaysOnItsSpotOfTheRoomAsThePhoneWalksAndTurns) {
    AddAsset("Spot.yaml", "{type: Mesh, shape: Disc, radius: 0.08}");
    AddAsset("Mat.yaml", "{type: Mesh, shape: Disc, radius: 0.16}");
    Load();
    Make("{layer: Content, MeshRenderer: {mesh: Spot, material: {shader: Unlit/Color, _Color: '#FF0000'}}}",
         Place()->Content());
    // The green mat lies in the room, whose floor is at height 0, at the spot where the red
    // content was placed through tracking, whose floor is at -1.4. It is twice as wide, so a ring
    // of it shows around the red.
    Make(R"(
layer: Room
Transform: {position: [0, 0.002, 1.4]}
MeshRenderer: {mesh: Mat, material: {shader: Unlit/Color, _Color: "#00FF00"}}
)");

    for (const auto& [place, angles] : {std::pair{Vec2{0, 0}, Halcyra::PhonePose::Angles{5, -30, 0}},
                                        {{-1, 0.5f}, {42, -55, 20}},
                                        {{0.3f, 3}, {185, -35, -10}}}) {
        pose.MoveTo(place);
        Look(angles);
        const Pixmap picture = Shoot();
        EXPECT_LT(glm::distance(CentreOf(picture, &Color32::r), CentreOf(picture, &Color32::g)), 4);
    }
}

TEST_F(VenturisTracking, ATapPlacesOnlyOnceAPlaneIsFoundAndWithoutArSupportAGyroTurnsTheCamera) {
    tracking.SetPlatformTracking(false);
    Load();
    service->SetPlaneTrackingEnabled(true);
    // The phone is still level, so two seconds of searching meet no floor and the tap has nothing
    // to place on.
    RunFor(2);
    Tap();
    EXPECT_FALSE(Raised("Found") || Raised("Tapped"));

    Look({.yaw = 90, .pitch = -45});
    RunFor(1);
    Tap();
    EXPECT_TRUE(Raised("Found") && Raised("Tapped"));
    EXPECT_TRUE(Camera::Main()->GetComponent<Gyro>());
    EXPECT_THAT(Find<Transform>("ArContainer")->Position(), IsAt(Vec3{1.4f, -1.4f, 0}));
}

TEST_F(VenturisTracking, WithoutArSupportAGyroAlreadyOnTheCameraIsTakenOverEvenIfItWasOff) {
    tracking.SetPlatformTracking(false);
    Load("{}\noverride: {ArCamera: {Pelmar.Venturis.Gyro: {IsDisabled: true}}}");
    service->SetPlaneTrackingEnabled(true);
    Step();
    const auto gyros = Camera::Main()->Object().GetComponents<Gyro>();
    ASSERT_EQ(gyros.size(), 1U);
    EXPECT_FALSE(gyros.front()->IsDisabled);
    Look({.yaw = 90});
    EXPECT_THAT(Camera::Main()->GetTransform().Forward(), IsAt(Vec3{1, 0, 0}));
}

TEST_F(VenturisTracking, ThePlacedObjectIsTappedOrDraggedOnlyWhileItsMovementIsEnabled) {
    Load();
    const Handle<ARObject> object = Place();
    int taps = 0;
    object->OnInteraction.Add([&] { ++taps; });
    Tap();
    EXPECT_EQ(taps, 0);
    object->SetMovementEnabled(true);
    Tap();
    EXPECT_EQ(taps, 1);

    InputFeed::Press(Middle);
    // Holding for 0.4 s and then turning makes this a drag; the object follows the view from z 1.4
    // to x -1.4, and the release is not counted as a tap.
    RunFor(0.4f);
    Look({.yaw = -90, .pitch = -45});
    EXPECT_TRUE(object->IsDrag());
    InputFeed::Release();
    Step();
    EXPECT_FALSE(object->IsDrag());
    EXPECT_EQ(taps, 1);
    EXPECT_THAT(object->GetTransform().Position(), IsAt(Vec3{-1.4f, -1.4f, 0}));

    service->SetArEnabled(false);
    service->SetArEnabled(true);
    Step();
    // Switching AR off and on replaces the object, so the old handle is false and the new object
    // is unplaced.
    EXPECT_FALSE(object);
    EXPECT_FALSE(service->ArObject()->IsPlaced());
}

TEST_F(VenturisTracking, DatasetsFromTheSceneAndFromBundlesBothFindThePoster) {
    for (const std::string file : {"Poster.xml", "Poster.dat"}) {
        AddAsset("Assets/Sets/" + file, Bundles::Package().Load<TextAsset>("Ar/" + file)->Text(), "sets");
    }
    Make("Pelmar.Venturis.AssetBundleService: {}");
    Load(
        "{_dataSets: [{Name: A, DataSetXml: Ar/Poster.xml, DataSetDat: Ar/Poster.dat},"
        " {Name: B, XmlPath: Sets/Poster.xml, DatPath: Sets/Poster.dat}]}");
    int switches = 0, finds = 0;
    service->onTrackerEnabledEvt.Add([&](bool) { ++switches; });
    service->onTrackingFoundEvt.Add([&] { ++finds; });
    service->SetImageTrackingEnabled(true);
    // The repeated call must not fire the event again. The two finds below are one for each
    // dataset, as both describe the same poster.
    service->SetImageTrackingEnabled(true);
    service->ActivateDataSets();
    LookAtTarget();
    Look({.yaw = 180});
    EXPECT_EQ(switches, 1);
    EXPECT_EQ(finds, 2);

    service->Object().Destroy();
    Step(2);
    EXPECT_FALSE(ArSession::Get().IsInitialized());
}

TEST_F(VenturisTracking, AFailedLoadEndsInErrorAndCanBeRetried) {
    tracking.SetOutcome(-7);
    Load();
    EXPECT_EQ(TakeLogged("Trakvane initialization failed: "), 1);
    EXPECT_EQ(service->Status(), Status::Error);

    tracking.SetOutcome(ArDevice::Ready);
    service->Retry();
    RunFor(2);
    EXPECT_EQ(service->Status(), Status::Complete);
    EXPECT_EQ(service->Progress(), 1);
}

} // namespace
