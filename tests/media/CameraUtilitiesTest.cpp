/*
 * Drives blits, a post-processing pass and a blur through real drawing, and judges each by single
 * pixels of a picture 64 pixels wide. A test builds its scene from YAML, renders it with Shoot or
 * straight into a texture, then reads colours close to an expected edge. Pixels near the centre
 * tell the outcomes apart, because the edges under test run through the middle of the picture.
 */
#include "engine/canvas/RawImage.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Shader.h"
#include "media/camera/Blitter.h"
#include "media/camera/BlurRenderer.h"
#include "media/camera/CameraPostProcessHandler.h"
#include "tests/backends/gles/DrawingTest.h"

using namespace Vantel;
using namespace Pelmar;
using Services::Blitter;
using Testing::IsRgb;

namespace {

using CameraUtilities = Testing::DrawingTest;

TEST_F(CameraUtilities, BlitsLandOnTheirRectanglesWhereverTheCameraStands) {
    Make(R"(
Transform: {position: [3, 1, -10], rotation: [10, 70, 5]}
Camera: {}
Pelmar.Services.MainCameraService: {_camera: .}
)");
    Shoot();
    const Transform& eye = Find<Camera>()->GetTransform();
    const auto target = MakeShared<RenderTexture>(64, 64);
    const auto paint = [](Color32 color) { return MakeShared<Texture>(1, 1, color); };
    const Vec2 half{0.5f, 0.5f};

    // The first two blits are recorded and take effect at Execute, while the Do variant is called
    // after it, so blue would cover red and green if it were drawn. Its point lies 4 units behind
    // the eye, and the blit must therefore leave the target alone.
    CommandBuffer commands;
    Blitter::AddSafeBlit(commands, target, paint({255, 0, 0, 255}), MakeShared<Material>(), {0, 0}, half);
    Blitter::AddWorldSpaceBlit(commands, target, paint({0, 255, 0, 255}), MakeShared<Material>(), half, half,
                               eye.ToWorld({1, 1, 4}));
    commands.Execute();
    Blitter::DoWorldSpaceBlit(target, paint({0, 0, 255, 255}), MakeShared<Material>(), {0, 0}, {1, 1},
                              eye.ToWorld({0, 0, -4}));
    const Pixmap& picture = target->Pixels();
    // Half of 64 is 32, so red fills columns and rows 0 to 31 and green those from 32 up. Pixel
    // (30, 33) is in neither square and stays black, which also shows that the blue blit over the
    // whole target drew nothing.
    EXPECT_THAT(picture.At(30, 30), IsRgb(255, 0, 0));
    EXPECT_THAT(picture.At(33, 33), IsRgb(0, 255, 0));
    EXPECT_THAT(picture.At(30, 33), IsRgb(0, 0, 0));

    Blitter::ClearQuads();
    // std::get throws unless the second recorded command is a draw. Equality means that GetQuad,
    // after ClearQuads, hands out a mesh that a recorded blit already uses instead of a new one.
    EXPECT_EQ(Blitter::GetQuad(), std::get<CommandBuffer::DrawCommand>(commands.Commands().at(1)).mesh);
    const Vec3 tooFew[3] = {};
    EXPECT_THROW(Blitter::AddSafeBlit(commands, target, {}, MakeShared<Material>(), {}, half, tooFew),
                 std::invalid_argument);
}

TEST_F(CameraUtilities, ThePostPassShowsTheReworkedPictureOnItsImagesUntilItGoes) {
    const auto pass = Make(R"(
Camera: {background: "#FFFFFF"}
CameraPostProcessHandler: {_materialsToBlit: [{shader: UI/Default, _Color: "#FF8000"}]}
)")
                          ->GetComponent<CameraPostProcessHandler>();
    Make("{RectTransform: {}, Canvas: {}, children: [{RectTransform: {anchor: Stretch}, RawImage: {}}]}");
    // The image is created after the pass, so it is handed over explicitly.
    pass->AssignRenderTextureToRawImage(Find<RawImage>());
    // The white background multiplied by #FF8000 gives (255, 128, 0), so the centre pixel proves
    // both that the material ran and that the image shows its result.
    EXPECT_THAT(Shoot().At(32, 32), IsRgb(255, 128, 0));

    pass->Destroy();
    Step();
    // Both pointers have to be null: neither the image nor the camera may keep the texture of a
    // pass that is gone.
    EXPECT_FALSE(Find<RawImage>()->GetTexture() || Find<Camera>()->TargetTexture());
}

TEST_F(CameraUtilities, TheBlurSoftensAnEdgeUnlessItsAmountIsZero) {
    AddModules({"shared"});
    Make(R"(
Pelmar.Services.MaterialService: {}
Pelmar.Utils.BlurRenderer: {ARCamera: Eye, BlurCam: Hook, BlurImage: Picture, BlurMat: {shader: Blur}}
children:
  - {name: Eye, Camera: {enabled: false, cullingMask: Content}}
  - {name: Hook, Camera: {cullingMask: Hidden}, Pelmar.Services.CameraController: {}}
  - {RectTransform: {}, Canvas: {}, children: [{name: Picture, RectTransform: {anchor: Stretch}, RawImage: {}}]}
  - layer: Content
    Transform: {position: [12, 0, 2], rotation: [-90, 0, 0]}
    MeshRenderer: {mesh: Ar/Meshes/Floor, material: {shader: Unlit/Color}}
)");
    // The upright white floor has its left edge near column 32. Column 28 is black when sharp, so
    // a red value between 50 and 150 can come only from white spread across the edge.
    EXPECT_NEAR(Shoot().At(28, 32).r, 100, 50);
    Find<Utils::BlurRenderer>()->BlurAmount = 0;
    const Pixmap sharp = Shoot();
    EXPECT_THAT(sharp.At(28, 32), IsRgb(0, 0, 0));
    EXPECT_THAT(sharp.At(36, 32), IsRgb(255, 255, 255));

    const LayerMask mask = Find<Camera>("Hook")->CullingMask();
    // An unknown layer name is logged once and must leave the culling mask as it was.
    Find<Services::CameraController>()->AddLayer("Nowhere");
    EXPECT_EQ(TakeLogged("no layer [Nowhere]"), 1);
    EXPECT_EQ(Find<Camera>("Hook")->CullingMask(), mask);
}

} // namespace
