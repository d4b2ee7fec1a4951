/*
 * Checks a camera's conversions between screen and world, the order of its render events, and
 * which meshes count as visible. Scenes come from YAML text, and event order and visibility are
 * read after a Step, which renders the cameras. Conversions use a target texture of known size, so
 * they do not depend on the screen.
 */
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Transform.h"
#include "tests/support/EngineTest.h"

using namespace Vantel;

namespace {

using CameraTest = Testing::EngineTest;

MATCHER_P3(IsAt, x, y, z, "") {
    *result_listener << "which is " << arg.x << ", " << arg.y << ", " << arg.z;
    return glm::distance(arg, Vec3(x, y, z)) < 0.01f;
}

TEST_F(CameraTest, PointsGoBetweenTheWorldAndTheScreen) {
    // Turned by 90 degrees, the camera looks along x. With a field of view of 90 the view at depth
    // 4 reaches 4 up, the same as the orthographic size, so both projections share one answer. The
    // top right corner is 1 + 4, 2 + 4 and, at half the height's reach sideways, 3 - 2.
    Make("{Transform: {position: [1, 2, 3], rotation: [0, 90, 0]}, Camera: {fieldOfView: 90, orthographicSize: 4}}");
    const Handle<Camera> camera = Find<Camera>();
    camera->SetTargetTexture(MakeShared<RenderTexture>(100, 200));

    for (const bool orthographic : {false, true}) {
        camera->SetOrthographic(orthographic);
        EXPECT_THAT(camera->ScreenToWorld({100, 200, 4}), IsAt(5, 6, 1));
        EXPECT_THAT(camera->WorldToScreen({5, 6, 1}), IsAt(100, 200, 4));
        const Ray ray = camera->ScreenRay({100, 200});
        // The ray's origin may differ between the projections, so the distance is measured from
        // the origin it reports.
        EXPECT_THAT(ray.At(glm::distance(ray.origin, {5, 6, 1})), IsAt(5, 6, 1));
    }
    // One unit behind the camera, which shows as a negative depth.
    EXPECT_LT(camera->WorldToScreen({0, 2, 3}).z, 0);
}

TEST_F(CameraTest, EventsComeInOrderOfDepthWithoutADevice) {
    Make("children: [{name: High, tag: MainCamera, Camera: {depth: 2}}, {name: Low, Camera: {depth: -1}}]");
    std::string calls;
    const Handle<Camera> low = Find<Camera>("Low");
    low->OnPreCull.Add([&] { calls += "cull "; });
    // A listener that throws must not stop the render: post and the other camera still follow, and
    // the error is logged once.
    low->OnPreRender.Add([&] { throw std::runtime_error("listener"); });
    low->OnPostRender.Add([&] { calls += "post "; });
    // Rendering from within its own event must do nothing, or cull and post would be heard again.
    low->OnPostRender.Add([&] { low->Render(); });
    Camera::Main()->OnPreRender.Add([&] { calls += "high"; });
    Step();
    EXPECT_EQ(calls, "cull post high");
    EXPECT_EQ(TakeLogged("listener"), 1);
}

TEST_F(CameraTest, AMeshIsVisibleWhileACameraThatSeesItsLayerFacesIt) {
    AddAsset("Cube.yaml", "{type: Mesh, shape: Box}");
    Make("children: [{Camera: {}}, {layer: Game, Transform: {position: [0, 0, 5]}, MeshRenderer: {mesh: Cube}}]");
    const Handle<Camera> camera = Find<Camera>();
    const Handle<MeshRenderer> cube = Find<MeshRenderer>();
    EXPECT_FALSE(cube->IsVisible());

    // At 18 degrees the cube is off centre but still partly in view. The final 0 shows that
    // visibility comes back.
    for (const auto& [yaw, visible] : {std::pair{0, true}, {18, true}, {40, false}, {180, false}, {0, true}}) {
        camera->GetTransform().SetEulerAngles({0, yaw, 0});
        Step();
        EXPECT_EQ(cube->IsVisible(), visible) << yaw;
    }
    // The cube is still straight ahead, but its layer is no longer in the mask.
    camera->SetCullingMask(LayerMask::Of(Layer::UI));
    Step();
    EXPECT_FALSE(cube->IsVisible());
}

} // namespace
