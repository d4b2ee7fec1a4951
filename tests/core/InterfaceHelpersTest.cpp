#include "core/native/PermissionServiceExample.h"
#include "core/twins/Extensions.h"
#include "core/twins/MouseUtils.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/device/DeviceState.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "tests/support/CanvasTest.h"

using namespace Vantel;
namespace Ext = Pelmar::Extensions;

namespace {

using InterfaceHelpersTest = Testing::CanvasTest;

TEST_F(InterfaceHelpersTest, AStretchedImageIsSizedWithoutMovingItsAnchors) {
    MakeCanvas("- {name: Picture, RectTransform: {anchor: Stretch}, Image: {}}");
    Image& image = *Find<Image>("Picture");
    RectTransform& rect = image.GetRect();
    Ext::SetNativeSizeWithCurrentAnchors(image);
    EXPECT_EQ(rect.Size(), Vec2(1080, 2160));

    image.SetSprite(Ext::ToSprite(MakeShared<Texture>(256, 128)));
    Ext::SetNativeSizeWithCurrentAnchors(image);
    EXPECT_EQ(rect.Size(), Vec2(256, 128));
    Ext::FixAspectRatio(rect, 1, 4, false);
    EXPECT_EQ(rect.Size(), Vec2(32, 128));
    EXPECT_EQ(rect.AnchorMax(), Vec2(1, 1));

    rect.SetLocalScale(Vec3{2});
    EXPECT_EQ(Ext::ToWorldSpaceRect(rect), (Rect{540 - 32, 1080 - 128, 64, 256}));
}

TEST_F(InterfaceHelpersTest, ThePointerIsOverTheInterfaceOnlyWhereItHitsSomething) {
    MakeCanvas("- {name: Panel, RectTransform: {size: [100, 100]}, Image: {hitTarget: true}}");
    Press({540, 1080});
    EXPECT_TRUE(Pelmar::Venturis::MouseUtils::IsPointerOverUiObject());
    Move({10, 10});
    EXPECT_FALSE(Pelmar::Venturis::MouseUtils::IsPointerOverUiObject());
}

TEST_F(InterfaceHelpersTest, TheFrustumFollowsTheKindOfCamera) {
    Camera& camera = *Make("Camera: {}")->GetComponent<Camera>();
    camera.SetFieldOfView(90);
    EXPECT_TRUE(Ext::Approximately(Ext::GetFrustumSize(camera, 3), Vec2{3, 6}, 1e-5f));
    camera.SetOrthographic(true);
    camera.SetOrthographicSize(4);
    EXPECT_EQ(Ext::GetFrustumSize(camera, 3), Vec2(4, 8));
}

TEST_F(InterfaceHelpersTest, ThePermissionSampleListsItsOutcomes) {
    DeviceState::Current().platform = Platform::Editor;
    MakeCanvas("- {name: Label, RectTransform: {}, Text: {}, PermissionServiceExample: {Text: Label}}");
    const auto sample = Find<PermissionServiceExample>();
    sample->GrantCamera();
    sample->CheckStorage();
    Step();
    EXPECT_EQ(sample->Text->GetText(), "\nCheck permission: Storage: NO\nPermission granted: Camera: YES");
}

} // namespace
