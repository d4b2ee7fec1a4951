/*
 * Runs script commands against a headless host in this process and checks what they do to input,
 * sensors, camera and the bridge to the game. Each call of Do writes its commands to a file and
 * runs them to the end, so a test can look at the engine's state between two calls. Where the game
 * would talk to the native app, the tests send events and listen for replies themselves.
 */
#include <gmock/gmock.h>

#include "bridge/NativeIntegration.h"
#include "engine/device/CameraFeed.h"
#include "engine/device/Gyroscope.h"
#include "engine/input/Input.h"
#include "engine/reflect/ReadContext.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/runtime/Files.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "host/script/Script.h"
#include "tests/support/Folders.h"

using namespace Halcyra;
using namespace Vantel;
using namespace testing;
using VantelWrapper::NativeIntegration;

namespace {

/// The host in this process, so that a test can stand where a module stands.
class PhoneTest : public Test {
protected:
    PhoneTest() { host.Start(); }

    void Do(std::string_view commands) {
        Files::WriteAtomically(data / "script", AsBytes(commands));
        Script{data / "script"}.Run(host);
    }

    /// Where the gyroscope says that the back camera points.
    static Quat Heading() { return FromEuler({90, 180, 0}) * Gyroscope::Attitude() * FromEuler({0, 0, 180}); }

    // Declared before the host, which keeps its data there and must be gone before the folder is.
    Testing::TemporaryFolder data;
    Host host{{.headless = true,
               .script = "",
               .data = data.Path(),
               .package = Testing::BuildFolder() / "package.vantel3d",
               .width = 100,
               .height = 200}};
};

TEST_F(PhoneTest, TheFingerCountsFromTheTopLeft) {
    Do("press 10 30\nmove 20 50");
    EXPECT_TRUE(Input::PointerHeld());
    // Scripts count y from the top and the engine from the bottom: with a height of 200, 50
    // becomes 150. The drag below ends at 20, which gives 180.
    EXPECT_EQ(Input::PointerPosition(), Vec2(20, 150));
    Do("release\ndrag 0 0 60 20 0.25");
    EXPECT_TRUE(Input::PointerReleased());
    EXPECT_EQ(Input::PointerPosition(), Vec2(60, 180));
    Do("back");
    EXPECT_TRUE(Input::KeyReleased(Vantel::Key::Escape));
}

TEST_F(PhoneTest, ThePoseReachesTheGyroscope) {
    Gyroscope::SetEnabled(true);
    Do("pose 0 0 45");
    // 0.6533 and 0.2706 are the cosine and sine of 22.5 degrees, each times that of 45: a turn by
    // 45 degrees on top of a quarter turn.
    EXPECT_LT(Angle(Gyroscope::Attitude(), Quat{0.6533f, 0.6533f, -0.2706f, 0.2706f}), 0.5f);
    Do("pose 90 45 0");
    // 90 turns the phone towards x, and 45 raises it halfway up.
    EXPECT_LT(Angle(Heading() * Axis::Forward, {1, 1, 0}), 0.1f);
}

TEST_F(PhoneTest, FacingAnObjectAllowsForAScenesOwnFrame) {
    Gyroscope::SetEnabled(true);
    const Quat sceneTurn = FromEuler({0, 70, 0});
    Template eye;
    ReadContext context;
    eye.Load({.fields = Data::FromJson(R"({"name": "Eye", "tag": "MainCamera", "Camera": {}})")}, context);
    // The camera hangs in a scene turned by 70 degrees. Droid lies at about -34 degrees around the
    // vertical axis, so the phone has to report about -104 for the camera to face it.
    eye.Instantiate({}, sceneTurn);
    SceneObject::Create("Droid")->GetTransform().SetPosition({-2, 1, 3});

    Do("face Droid");
    EXPECT_LT(Angle(sceneTurn * Heading() * Axis::Forward, {-2, 1, 3}), 0.1f);
}

TEST_F(PhoneTest, TheCameraShowsTheRoomOnItsSideAndNoOtherCameraSeesIt) {
    CameraFeed feed{CameraFeed::Devices().at(0).name};
    feed.Play();
    Do("face target\nwait 0.1");

    // The target's amber gem lies a little above its middle, and a little to the right.
    const Pixmap& image = feed.Image()->Pixels();
    ASSERT_EQ(image.Width(), 200);
    // The image is 200 wide though the screen is 100, as the sensor lies on its side. From the
    // middle at (100, 50), up on the phone is towards smaller x, and right is towards larger y.
    const Color32 gem = image.At(100 - 10, 50 + 3);
    EXPECT_GT(gem.r, 150);
    EXPECT_LT(gem.b, 60);

    // A camera made with default settings must leave out the room's layer, or the room would show
    // up in the game's own picture.
    const LayerMask everything = SceneObject::Create("Eye")->AddComponent<Camera>()->CullingMask();
    EXPECT_FALSE(everything.Has(Scenes::FindObject("RoomTarget")->GetLayer()));
}

TEST_F(PhoneTest, TheTrainerGetsBackTheProgressThatItSaved) {
    const std::string progress = R"([{"phase":1,"level":1,"starScore":3}])";
    NativeIntegration::SendEvent("PROGRESS_SAVE", R"({"game_data":)" + progress + "}");
    Do("open trainer");
    // The text must come back exactly, with the same order and spacing.
    EXPECT_EQ(NativeIntegration::Settings().ToString("progress"), progress);
}

TEST_F(PhoneTest, ADonationMessageIsAnsweredThroughTheBridge) {
    std::vector<std::string> replies;
    const ListenerId listener = NativeIntegration::OnNativeMessage.Add(
        [&](const std::string&, const std::string& json) { replies.push_back(json); });
    Do("phone donation inactive");
    NativeIntegration::SendEvent("ACTIVITY_DONATION_STATUS", R"({"uuid":"me"})");
    Do(R"(send {"type": "own"})");
    // The first reply is made by the host, the second is passed on word for word, even with its
    // space.
    EXPECT_THAT(replies, ElementsAre(HasSubstr(R"("active":false)"), R"({"type": "own"})"));
    // The event is static and outlives this test, while the listener refers to a local.
    NativeIntegration::OnNativeMessage.Remove(listener);
}

TEST_F(PhoneTest, AFaultIsALineOfOutputEvenWithTheLogOff) {
    Do("open hub");
    // The exception is thrown only when the host runs its next frames, so the capture of the
    // output can start after this line.
    Scenes::Find<NativeIntegration>()->CallAfter(0, [] { throw std::runtime_error("broken"); });
    internal::CaptureStdout();
    Do("wait 0.1");
    EXPECT_THAT(internal::GetCapturedStdout(), HasSubstr(R"("fault":"broken"})"));
    EXPECT_TRUE(host.GetOutput().SawFault());
}

} // namespace
