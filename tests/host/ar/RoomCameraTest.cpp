#include "engine/device/CameraFeed.h"
#include "tests/host/ar/RoomTest.h"

using namespace Vantel;

namespace {

using RoomCamera = Testing::RoomTest;

TEST_F(RoomCamera, TheRoomIsDrawnAgainOnlyOnceThePhoneHasMovedYetAlwaysShowsWhereItLooks) {
    CameraFeed feed{CameraFeed::Devices().at(0).name};
    feed.Play();
    const auto image = [&] { return feed.Image()->Pixels().Pixels(); };
    Look({});
    Look({});
    const Handle<Camera> lens = Find<Camera>("RoomLens");
    // Headless, nothing has been drawn yet, so the lens waits for a frame that is.
    EXPECT_TRUE(lens->Enabled());
    const std::vector<Color32> ahead = image();
    Look({});
    EXPECT_FALSE(lens->Enabled());

    Look({.yaw = 90});
    EXPECT_TRUE(lens->Enabled());
    EXPECT_NE(image(), ahead);
    Look({});
    Shoot();
    Look({});
    EXPECT_FALSE(lens->Enabled());
    EXPECT_EQ(image(), ahead);
}

} // namespace
