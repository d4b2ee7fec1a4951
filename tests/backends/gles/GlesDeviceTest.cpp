/*
 * Draws small scenes with the GLES device on a screen of 64 by 64 pixels in memory and checks
 * single pixels. The usual camera shows x and y from -1 to 1, with row 0 at the bottom, so a unit
 * is 32 pixels and the point (0.5, 0.5) is pixel (48, 48). Tests build a scene from short YAML
 * texts, run a frame with `Shoot` or `Step`, and compare colours with a tolerance of 3 levels. The
 * test at the end uses surfaces and devices directly, without an engine.
 */
#include <span>

#include "engine/canvas/RawImage.h"
#include "engine/render/Camera.h"
#include "engine/render/CommandBuffer.h"
#include "engine/render/Drawable.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Painter.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/runtime/Files.h"
#include "tests/backends/gles/DrawingTest.h"

using namespace Vantel;
using Testing::IsRgb;

namespace {

/// Its cameras see the square from -1 to 1.
class GlesDeviceTest : public Testing::DrawingTest {
public:
    // The squares have sides of 1, so they cover 32 pixels at scale 1. Solid hides what is behind
    // it, while Glass blends with it by its alpha.
    GlesDeviceTest() {
        AddAsset("Square.yaml", "{type: Mesh, shape: Quad}");
        AddAsset("Solid.yaml", "{type: Material, shader: Unlit/Color}");
        AddAsset("Glass.yaml", "{type: Material, shader: UI/Default}");
    }

    Handle<Camera> AddCamera(std::string_view fields = "") {
        return Make(fmt::format("Camera: {{orthographic: true, orthographicSize: 1, {}}}", fields))
            ->GetComponent<Camera>();
    }

    Handle<SceneObject> AddSquare(std::string_view material, std::string_view tint, std::string_view transform) {
        return Make(fmt::format("{{Transform: {{{}}}, MeshRenderer: {{mesh: Square, material: {}, tint: '{}'}}}}",
                                transform, material, tint));
    }

    /// What one quarter of the picture shows, and the colour of the pixel at `x`, `y` in it.
    struct Quarter {
        std::string_view mesh;
        std::string_view material;
        int x, y;
        Color32 color;
    };

    /// Lays each quarter's mesh over that quarter of the picture, and checks the colour that each shows.
    void ExpectQuarters(std::span<const Quarter> quarters) {
        for (const Quarter& quarter : quarters) {
            // The pixel to be checked also chooses the place: below 32 means -0.5, otherwise 0.5.
            // At scale 0.5 a square covers 16 pixels about the middle of its quarter, such as 8 to
            // 23, so the pixel has to lie near 16 or 48.
            Make(fmt::format(
                "{{Transform: {{position: [{}, {}, 1], scale: 0.5}}, MeshRenderer: {{mesh: {}, material: {}}}}}",
                quarter.x < 32 ? -0.5 : 0.5, quarter.y < 32 ? -0.5 : 0.5, quarter.mesh, quarter.material));
        }
        const Pixmap shot = Shoot();
        for (const Quarter& quarter : quarters) {
            EXPECT_THAT(shot.At(quarter.x, quarter.y), IsRgb(quarter.color.r, quarter.color.g, quarter.color.b))
                << quarter.mesh << " " << quarter.material;
        }
    }
};

TEST_F(GlesDeviceTest, SolidsHideAndGlassBlendsFromFarToNear) {
    AddCamera("background: '#202020'");
    // The squares are made from near to far, so drawing them in the order of their creation would
    // give the wrong blend.
    AddSquare("Glass", "#0000FF80", "position: [0.5, 0.5, 1]");
    AddSquare("Glass", "#FF000080", "position: [0.5, 0.5, 2]");
    AddSquare("Solid", "#00FF00", "position: [0.5, 0.5, 3]");
    AddSquare("Glass", "#FFFFFF", "position: [0.5, 0.5, 4]");
    const Pixmap shot = Shoot();
    // Red at half strength over green gives (128, 127, 0), and blue at half over that gives (64,
    // 63, 128). Blended from near to far it would be (128, 63, 64). The white square lies behind
    // the green one and adds nothing.
    EXPECT_THAT(shot.At(48, 48), IsRgb(64, 63, 128));
    EXPECT_THAT(shot.At(48, 16), IsRgb(32, 32, 32));
    EXPECT_THAT(shot.At(16, 48), IsRgb(32, 32, 32));
}

TEST_F(GlesDeviceTest, ALaterCameraDrawsItsLayersOverAnEarlierOneWithSmoothEdges) {
    // Made first but drawn last, because of its depth. It clears nothing but the depth buffer, so
    // the green square shows over the red one although it is farther away.
    AddCamera("depth: 1, clearMode: Depth, cullingMask: Game, viewportRect: [0.5, 0, 0.5, 1]");
    AddCamera("cullingMask: Default");
    AddSquare("Solid", "#FF0000", "position: [0, 0, 1], scale: 2");
    AddSquare("Solid", "#00FF00", "position: [0, 0.015625, 9], scale: 0.5")->SetLayer(Layer::Game);
    const Pixmap shot = Shoot();
    EXPECT_THAT(shot.At(48, 32), IsRgb(0, 255, 0));
    // A pixel is 2 / 64 = 0.03125 high, and the square is moved up by half of that. Its upper
    // edge, at 0.265625, runs through the middle of row 40, which smoothing makes half green and
    // half red.
    EXPECT_THAT(shot.At(48, 40), IsRgb(128, 128, 0));
    EXPECT_THAT(shot.At(48, 60), IsRgb(255, 0, 0));
    // Over the whole screen the green square would cover columns 24 to 39. Red here shows that the
    // camera keeps to its viewport, which begins at column 32.
    EXPECT_THAT(shot.At(30, 32), IsRgb(255, 0, 0));
}

TEST_F(GlesDeviceTest, ATargetTextureIsCurrentThoughNoFrameWasDrawn) {
    const Handle<Camera> camera = AddCamera("background: '#FF0000'");
    const auto target = MakeShared<RenderTexture>(8, 8);
    camera->SetTargetTexture(target);
    Step();
    EXPECT_THAT(target->Pixels().At(4, 4), IsRgb(255, 0, 0));

    // This camera shows the texture on the screen and comes before the one that fills it. It still
    // has to show the new blue, not the red of the step before.
    AddCamera("depth: -1, cullingMask: Default");
    // With no layer to draw, the camera gives a plain background, and does not draw the square
    // that reads from its own target.
    camera->SetCullingMask({0});
    camera->SetBackground({0, 0, 1});
    AddSquare("Glass", "#FFFFFF", "position: [0, 0, 1]")
        ->GetComponent<Renderer>()
        ->GetMaterial()
        ->SetMainTexture(target);
    EXPECT_THAT(Shoot().At(32, 32), IsRgb(0, 0, 255));
}

TEST_F(GlesDeviceTest, ASkyThatShowsAnotherCamerasPictureLiesBehindTheSolidsAndUnderTheGlass) {
    const Handle<Camera> earlier = AddCamera("depth: -1, background: '#FF0000'");
    earlier->SetCullingMask({0});
    earlier->SetTargetTexture(MakeShared<RenderTexture>(8, 8));
    const auto sky = MakeShared<Material>(Shader::Find("Engine/Copy"));
    sky->SetMainTexture(earlier->TargetTexture());
    const Handle<Camera> camera = AddCamera("clearMode: Sky");
    camera->SetSky(sky);
    AddSquare("Solid", "#00FF00", "position: [-0.5, 0, 900], scale: [1, 2, 1]");
    // The glass covers columns 16 to 47, and so lies over the solid at pixel 24 and over the sky
    // at pixel 40. The solid is placed very far away, at 900, to show that the sky is farther
    // still.
    AddSquare("Glass", "#0000FF80", "position: [0, 0, 2], scale: [1, 0.5, 1]");
    for (int frame = 0; frame < 2; ++frame) {
        const Pixmap shot = Shoot();
        EXPECT_THAT(shot.At(8, 8), IsRgb(0, 255, 0));
        EXPECT_THAT(shot.At(56, 8), IsRgb(255, 0, 0));
        // Blue at half strength over green; the pixel after it has the same blue over the red sky,
        // which therefore has to be there before the glass is drawn.
        EXPECT_THAT(shot.At(24, 32), IsRgb(0, 127, 128));
        EXPECT_THAT(shot.At(40, 32), IsRgb(127, 0, 128));
    }

    // Straight into a target without depth, the sky can only come first.
    camera->SetAntialiasing(false);
    camera->SetTargetTexture(MakeShared<RenderTexture>(64, 64, RenderTextureOptions{.depth = false}));
    Step();
    EXPECT_THAT(camera->TargetTexture()->Pixels().At(8, 8), IsRgb(0, 255, 0));
    EXPECT_THAT(camera->TargetTexture()->Pixels().At(56, 8), IsRgb(255, 0, 0));
}

TEST_F(GlesDeviceTest, APictureThatFillsTheScreenLooksAsDrawnOverWhateverLiesUnder) {
    struct Case {
        const char* image;
        const char* screen; ///< The background of a camera of the screen, if any.
        Color32 left, right;
    };
    // The picture's right half is transparent, so it shows black where no camera draws the screen
    // and blue where one does. A colour with alpha 0.5 turns 255 into 128. The `uvRect` takes in
    // the left half alone and stretches it over the screen, which makes both sides red.
    const Case cases[] = {
        {"{}", nullptr, {255, 0, 0}, {0, 0, 0}},
        {"{color: ['#FFFFFF', 0.5]}", nullptr, {128, 0, 0}, {0, 0, 0}},
        {"{uvRect: [0, 0, 0.5, 1]}", nullptr, {255, 0, 0}, {255, 0, 0}},
        {"{}", "'#0000FF'", {255, 0, 0}, {0, 0, 255}},
    };
    // Red on the left, and nothing on the right.
    const Handle<Camera> painter = AddCamera("depth: -1, background: [0, 0, 0, 0], cullingMask: Game");
    painter->SetTargetTexture(RenderTexture::OfScreenSize());
    AddSquare("Solid", "#FF0000", "position: [-0.5, 0, 1], scale: [1, 2, 1]")->SetLayer(Layer::Game);
    for (const auto& [image, screen, left, right] : cases) {
        const Handle<Camera> camera = screen ? AddCamera(fmt::format("background: {}", screen)) : nullptr;
        // It is there for its background, and must not draw the red square itself.
        if (camera) camera->SetCullingMask({0});
        const Handle<SceneObject> canvas = Make(fmt::format(
            "{{RectTransform: , Canvas: , children: [{{RectTransform: {{anchor: Stretch}}, RawImage: {}}}]}}", image));
        Find<RawImage>()->SetTexture(painter->TargetTexture());
        const Pixmap shot = Shoot();
        EXPECT_THAT(shot.At(16, 32), IsRgb(left.r, left.g, left.b)) << image;
        EXPECT_THAT(shot.At(48, 32), IsRgb(right.r, right.g, right.b)) << image;
        canvas->Destroy();
        if (camera) camera->Object().Destroy();
        // A step lets the destroyed objects go before the next case builds its own.
        Step();
    }
}

TEST_F(GlesDeviceTest, BlitsKeepThePictureUprightAndFollowItsChanges) {
    const auto texture = MakeShared<Texture>(2, 2);
    const auto target = MakeShared<RenderTexture>(2, 2);
    // Uses the texture once before it is edited, so that the second blit has to pick up a change
    // to a texture the device already knows.
    Painter::Get().Blit(texture, target);
    texture->Edit().At(0, 1) = {255, 0, 0, 128};
    Painter::Get().Blit(texture, target);
    // The edited pixel is in the upper row, and a flipped copy would put it at (0, 0). Its red of
    // 255 with alpha 128 comes out as 128 over black.
    EXPECT_THAT(target->Pixels().At(0, 1), IsRgb(128, 0, 0));
    EXPECT_THAT(target->Pixels().At(0, 0), IsRgb(0, 0, 0));
}

TEST_F(GlesDeviceTest, ASmoothPictureIsResolvedIntoItsTargetAndABlitBetweenSizesStretches) {
    const Handle<Camera> camera = AddCamera("background: '#0000FF'");
    const auto target = MakeShared<RenderTexture>(64, 64);
    camera->SetTargetTexture(target);
    AddSquare("Solid", "#00FF00", "position: [0, 0.015625, 9], scale: 0.5");
    Step();
    EXPECT_THAT(target->Pixels().At(32, 32), IsRgb(0, 255, 0));
    // As the square is half a pixel off, its upper edge runs through the middle of row 40: half
    // green and half blue. This shows that the smoothed picture reaches the texture.
    EXPECT_THAT(target->Pixels().At(32, 40), IsRgb(0, 128, 128));
    EXPECT_THAT(target->Pixels().At(32, 60), IsRgb(0, 0, 255));

    const auto half = MakeShared<RenderTexture>(32, 32);
    Painter::Get().Blit(target, half);
    // The green covers pixels 24 to 39 of the large picture, so 12 to 19 of the small one. A copy
    // that did not stretch would have taken pixel (16, 16), which is blue.
    EXPECT_THAT(half->Pixels().At(16, 16), IsRgb(0, 255, 0));
    EXPECT_THAT(half->Pixels().At(16, 2), IsRgb(0, 0, 255));
}

TEST_F(GlesDeviceTest, CallbacksDrawIntoTheCamerasPicture) {
    const auto material = MakeShared<Material>(Shader::Find("Unlit/Color"));
    const auto aside = MakeShared<RenderTexture>(8, 8);
    Geometry quad;
    quad.AddQuad({0, 0, 1, 1});
    CommandBuffer commands;
    commands.SetTarget(aside);
    commands.DrawMesh(MakeShared<Mesh>(quad), Compose({0, 0, 1}, {}, Vec3{1}), material);
    AddCamera()->OnPostRender.Add([&] {
        commands.Execute();
        // The line's points go from 0 to 1 over the target, so 0.25 is row 16 of 64. It is drawn
        // after the commands have switched to `aside`, and so also checks that they return to the
        // camera's picture.
        Painter::Get().DrawPolyline(std::vector<Vec2>{{0, 0.25f}, {1, 0.25f}}, *material);
    });
    const Pixmap shot = Shoot();
    EXPECT_THAT(shot.At(10, 16), IsRgb(255, 255, 255));
    // The mesh would cover this pixel if it had been drawn on the screen instead of into `aside`.
    EXPECT_THAT(shot.At(48, 48), IsRgb(0, 0, 0));
    // The mesh covers 0 to 1 in both directions, which is pixels 4 to 7 of a target 8 wide. Pixel
    // 6 is inside and pixel 2 is outside.
    EXPECT_THAT(aside->Pixels().At(6, 6), IsRgb(255, 255, 255));
    EXPECT_THAT(aside->Pixels().At(2, 6), IsRgb(0, 0, 0));
}

/// Counts the views of cameras that asked for its pixels.
struct Watcher final : Drawable {
    // Lists for overlays are not counted, so a count of zero means that the cameras of the screen
    // were skipped.
    void Collect(DrawList& list) override { views += list.IsOverlay() ? 0 : 1; }
    int views = 0;
};

TEST_F(GlesDeviceTest, TheScreensCamerasAreLeftOutOnlyWhereAnOpaqueCanvasHidesAllOfThem) {
    struct Case {
        const char* cover;
        bool listened;
        bool hidden;
        Vec2 pixel;
        Color32 shown;
    };
    // The first cover hides everything. The others must not: in turn, a callback waits for the
    // camera, the colour is half transparent, a width of 60 leaves two columns free on either
    // side, a turn by one degree uncovers the corners, and the group's alpha makes the image
    // transparent. Blue at half strength over red gives (128, 0, 128).
    const Case cases[] = {
        {"RectTransform: {anchor: Stretch}, Image: {color: '#0000FF'}", false, true, {0, 0}, {0, 0, 255, 255}},
        {"RectTransform: {anchor: Stretch}, Image: {color: '#0000FF'}", true, false, {32, 32}, {0, 0, 255, 255}},
        {"RectTransform: {anchor: Stretch}, Image: {color: ['#0000FF', 0.5]}", false, false, {32, 32}, {128, 0, 128}},
        {"RectTransform: {size: [60, 64]}, Image: {color: '#0000FF'}", false, false, {0, 32}, {255, 0, 0, 255}},
        {"RectTransform: {anchor: Stretch, rotation: [0, 0, 1]}, Image: {color: '#0000FF'}",
         false,
         false,
         {0, 0},
         {255, 0, 0, 255}},
        {"RectTransform: {anchor: Stretch}, Image: {color: '#0000FF'}, CanvasGroup: {alpha: 0.5}",
         false,
         false,
         {32, 32},
         {128, 0, 128}},
    };
    Watcher watcher;
    RenderSystem::Get().Add(watcher);
    const Handle<Camera> camera = AddCamera("background: '#FF0000'");
    for (const auto& [cover, listened, hidden, pixel, shown] : cases) {
        const Handle<SceneObject> canvas =
            Make(fmt::format("{{RectTransform: , Canvas: , children: [{{{}}}]}}", cover));
        // Somebody who listens to the camera counts on its being drawn, even where the picture
        // cannot be seen.
        if (listened) camera->OnPostRender.Add([] {});
        Step();
        // The step before this gives the new canvas a frame of its own; the count is for the frame
        // that is captured.
        watcher.views = 0;
        const Pixmap shot = Shoot();
        EXPECT_EQ(watcher.views == 0, hidden) << cover;
        EXPECT_THAT(shot.At(static_cast<int>(pixel.x), static_cast<int>(pixel.y)), IsRgb(shown.r, shown.g, shown.b))
            << cover;
        // The camera is shared by the cases, so a callback left on it would keep it drawn in the
        // next ones.
        camera->OnPostRender.Clear();
        canvas->Destroy();
        Step();
    }
    // The render system still refers to the watcher, a local that is about to go.
    RenderSystem::Get().Remove(watcher);
}

TEST_F(GlesDeviceTest, ACameraOfTheScreenIsLeftOutWhenALaterOneClearsAllOfIt) {
    Watcher watcher;
    RenderSystem::Get().Add(watcher);
    AddCamera("background: '#FF0000'");
    // It clears just the right half, so the left still needs the first camera, and both are drawn.
    const Handle<Camera> later = AddCamera("depth: 1, background: '#0000FF', viewportRect: [0.5, 0, 0.5, 1]");
    Pixmap shot = Shoot();
    EXPECT_EQ(watcher.views, 2);
    EXPECT_THAT(shot.At(16, 32), IsRgb(255, 0, 0));

    // Now it paints its background over the whole screen, and nothing of the first camera could be
    // seen.
    later->SetViewportRect(Painter::Whole);
    watcher.views = 0;
    shot = Shoot();
    EXPECT_EQ(watcher.views, 1);
    EXPECT_THAT(shot.At(16, 32), IsRgb(0, 0, 255));

    // Without a background of its own it leaves the colours beneath it visible, so the first
    // camera is needed again.
    later->SetClearMode(ClearMode::Depth);
    watcher.views = 0;
    shot = Shoot();
    EXPECT_EQ(watcher.views, 2);
    EXPECT_THAT(shot.At(16, 32), IsRgb(255, 0, 0));
    RenderSystem::Get().Remove(watcher);
}

TEST_F(GlesDeviceTest, OnlyWhatIsBrightGlowsAndInTheGlowsTint) {
    Make("{Camera: {orthographic: true, orthographicSize: 1}, Glow: {tint: '#00FF00'}}");
    AddSquare("Solid", "#FFFFFF", "position: [-0.5, 0, 1], scale: 0.5");
    AddSquare("Solid", "#808080", "position: [0.5, 0, 1], scale: 0.5");
    const Pixmap shot = Shoot();
    // The squares cover rows 24 to 39, so light in row 41 can come from the glow alone. Beside the
    // white square it is purely green, the tint; beside the grey one there is none.
    EXPECT_GT(shot.At(16, 41).g, 10);
    EXPECT_EQ(shot.At(16, 41).r, 0);
    EXPECT_THAT(shot.At(48, 41), IsRgb(0, 0, 0));
    EXPECT_THAT(shot.At(48, 32), IsRgb(128, 128, 128));
}

TEST_F(GlesDeviceTest, LightsLinesAndParticlesShowWithTheDefaultShaders) {
    AddModules({"shared"});
    AddAsset("Ball.yaml", "{type: Mesh, shape: Sphere, matte: 1}");
    AddCamera();
    // The red light comes from the left and the blue lamp from the right, with sky and ground
    // black, so the two sides of the ball differ clearly. The ball is mirrored by its negative
    // scale, which reverses the winding of its triangles, and its outside must still be the side
    // that shows.
    Make(R"(
Transform: {position: [0, 0, 5]}
children:
  - {Transform: {scale: [-1, 1, 1]}, MeshRenderer: {mesh: Ball}}
  - {Transform: {rotation: [0, 90, 0]}, Light: {color: '#FF0000', sky: '#000000', ground: '#000000'}}
  - {Transform: {position: [1, 0, -0.5]}, Light: {kind: Point, color: '#0000FF'}}
  - LineRenderer: {points: [[-1, 0.75, 0], [1, 0.75, 0]], width: 0.2, color: '#00FF00'}
  - {Transform: {position: [0, -0.75, 0]}, ParticleSystem: {burst: 1, speed: 0, size: 0.4, colors: ['#00FF00']}}
)");
    const Pixmap shot = Shoot();
    EXPECT_GT(shot.At(19, 32).r, shot.At(19, 32).b + 100);
    EXPECT_GT(shot.At(44, 32).b, shot.At(44, 32).r + 100);
    // The line at 0.75 is in row 56, and the particle at -0.75 is in row 8.
    EXPECT_GT(shot.At(32, 56).g, 200);
    EXPECT_GT(shot.At(32, 8).g, 200);
}

/// A camera that allows dynamic resolution draws its picture at its scale, and stretches it over all of its target.
TEST_F(GlesDeviceTest, ACameraDrawsAtItsOwnResolutionWhereItAllowsDynamicResolution) {
    AddSquare("Solid", "#FF0000", "position: [-0.5, 0, 1], scale: [1, 2, 1]");
    // Without the switch the scale is ignored. With it, 0.5 gives 64 * 0.5 = 32, while 0 gives 16
    // and 2 gives 64: the scale is held between a quarter and one.
    const struct {
        std::string_view fields;
        float side;
    } cases[] = {
        {"resolutionScale: 0.5", 64},
        {"dynamicResolution: true, resolutionScale: 0.5", 32},
        {"dynamicResolution: true, resolutionScale: 0", 16},
        {"dynamicResolution: true, resolutionScale: 2", 64},
    };
    for (const auto& [fields, side] : cases) {
        SCOPED_TRACE(fields);
        const Handle<Camera> camera = AddCamera(fmt::format("background: '#0000FF', antialiasing: false, {}", fields));
        const auto target = MakeShared<RenderTexture>(64, 64);
        camera->SetTargetTexture(target);
        float drawnSide = 0;
        // Read during the camera's own drawing, when the current target is the picture at its
        // reduced size, not the texture it ends up in.
        camera->OnPostRender.Add([&] { drawnSide = Painter::Get().Target()->Size().x; });
        Step();
        EXPECT_EQ(drawnSide, side);
        const Pixmap& picture = target->Pixels();
        EXPECT_THAT(picture.At(8, 32), IsRgb(255, 0, 0));
        EXPECT_THAT(picture.At(56, 32), IsRgb(0, 0, 255));
        // The far corner would stay unpainted if the smaller picture were copied without being
        // stretched.
        EXPECT_THAT(picture.At(63, 63), IsRgb(0, 0, 255));
        // The camera stays in the scene, and would otherwise go on drawing during the next cases.
        camera->SetEnabled(false);
    }
}

/// A lamp is left out only for what lies wholly beyond its reach: here it reaches the left edge of a square whose
/// middle is out of its range, and nothing of the ball on the right.
TEST_F(GlesDeviceTest, ALampLightsAllThatItReachesAndNothingElse) {
    AddModules({"shared"});
    AddAsset("Ball.yaml", "{type: Mesh, shape: Sphere, matte: 1}");
    AddCamera();
    // From the lamp to the middle of the square it is the root of 0.8² + 0.3², about 0.85 and more
    // than its range of 0.6, yet the surface straight in front of it is 0.3 away. So pixel 3, at x
    // of about -0.89, is lit, and pixel 28, at about -0.11, is not.
    Make(R"(
Transform: {position: [0, 0, 5]}
children:
  - {Transform: {position: [-0.1, 0, 0], scale: 2}, MeshRenderer: {mesh: Square, material: {shader: Lit}}}
  - {Transform: {position: [0.6, 0, -1], scale: 0.5}, MeshRenderer: {mesh: Ball}}
  - {name: Lamp, Transform: {position: [-0.9, 0, -0.3]}, Light: {kind: Point, color: '#0000FF', range: 0.6}}
)");
    const Pixmap shot = Shoot();
    // The same scene with the lamp at zero is the measure, so that whatever other light there is
    // cancels out.
    Find<Light>("Lamp")->SetIntensity(0);
    const Pixmap dark = Shoot();
    EXPECT_GT(shot.At(3, 32).b, dark.At(3, 32).b + 15);
    EXPECT_EQ(shot.At(28, 32).b, dark.At(28, 32).b);
    EXPECT_THAT(shot.At(51, 32), IsRgb(dark.At(51, 32).r, dark.At(51, 32).g, dark.At(51, 32).b));
}

/// A switch is on where the material's value is not 0, and its default counts where the material sets none.
TEST_F(GlesDeviceTest, AShadersSwitchesFollowEachMaterialsValues) {
    AddAsset("Switched.shader", R"(@name Switched
@float _Red 0
@color _Green 0 0 0 0
@switch _Red
@switch _Green
vec4 shade() {
    vec4 color = vec4(0.0, 0.0, 1.0, 1.0);
#if _Red_ON
    color.r = 1.0;
#endif
#if _Green_ON
    color.g = 1.0;
#endif
    return color;
})");
    AddCamera("antialiasing: false");
    // Small and negative values switch on as well, and for a colour one component is enough, here
    // the alpha. Zeros that a material sets itself leave the switch off, just as the default does.
    const Quarter quarters[] = {
        {"Square", "{shader: Switched}", 16, 48, {0, 0, 255, 255}},
        {"Square", "{shader: Switched, _Red: 0.25}", 48, 48, {255, 0, 255, 255}},
        {"Square", "{shader: Switched, _Green: [0, 0, 0, 1]}", 16, 16, {0, 255, 255, 255}},
        {"Square", "{shader: Switched, _Red: -1, _Green: [0, 0, 0, 0]}", 48, 16, {255, 0, 255, 255}},
    };
    ExpectQuarters(quarters);
}

/// A mesh's part says which channels of uv1 it uses; the packer writes a part's glow in x and its shine in y, and
/// nothing that glows fully shines.
TEST_F(GlesDeviceTest, AShaderIsCompiledForTheChannelsOfUv1ThatEachPartUses) {
    AddAsset("Channels.shader", R"(@name Channels
vec4 shade() { return vec4(float(UV1_X_ON), float(UV1_Y_ON), 1.0, 1.0); })");
    AddAsset("Dull.yaml", "{type: Mesh, shape: Quad, matte: 1}");
    AddAsset("Glowing.yaml", "{type: Mesh, shape: Quad, glow: 1}");
    AddAsset("Faint.yaml", "{type: Mesh, shape: Quad, glow: 0.5, matte: 0.5}");
    AddCamera("antialiasing: false");
    // Red stands for x and green for y. The plain square shines but does not glow, matte 1 takes
    // the shine away, glow 1 leaves no shine, and half of both needs both channels.
    const Quarter quarters[] = {
        {"Square", "{shader: Channels}", 16, 48, {0, 255, 255, 255}},
        {"Dull", "{shader: Channels}", 48, 48, {0, 0, 255, 255}},
        {"Glowing", "{shader: Channels}", 16, 16, {255, 0, 255, 255}},
        {"Faint", "{shader: Channels}", 48, 16, {255, 255, 255, 255}},
    };
    ExpectQuarters(quarters);
}

TEST_F(GlesDeviceTest, AShaderThatDoesNotCompileIsLoggedOnceWithItsLine) {
    const Material broken{MakeShared<Shader>("@name Broken\n\nvec4 shade() { return nothing; }")};
    Painter::Get().DrawQuad(broken);
    Painter::Get().DrawQuad(broken);
    // The mistake is in the third line of the text as it was written, so the name and the empty
    // line count too. The second draw must not log it again.
    EXPECT_EQ(TakeLogged("[Broken] does not compile: 0:3("), 1);
}

TEST_F(GlesDeviceTest, EveryShippedShaderCompiles) {
    const auto picture = MakeShared<Texture>(1, 1);
    Geometry quad;
    quad.AddQuad({0, 0, 1, 1});
    // A value other than 0 in all its channels makes the mesh count as one that uses them.
    for (Vertex& vertex : quad.vertices) vertex.uv1 = Vec3{1};
    const Mesh everyChannel{std::move(quad)};
    int shaders = 0;
    for (const auto& file : std::filesystem::recursive_directory_iterator{Testing::SourceFolder() / "assets"}) {
        if (file.path().extension() != ".shader") continue;
        // With all its switches on, and with all off; on a part that uses every channel of uv1, and on one that
        // uses none.
        Material material{MakeShared<Shader>(AsText(Files::Read(file)))};
        const Shader& shader = *material.GetShader();
        for (const float value : {1.0f, 0.0f}) {
            for (const std::size_t place : shader.Switches()) {
                material.SetVector(shader.Properties()[place].name, Vec4{value});
            }
            // The blit draws the part without uv1, and the mesh after it the part with every
            // channel, so either setting of the switches is tried with both.
            Painter::Get().Blit(picture, {}, material);
            Painter::Get().DrawMesh(everyChannel, Mat4{1}, material);
        }
        ++shaders;
    }
    // If the folder held no shaders, the loop would pass without having tested anything.
    EXPECT_GT(shaders, 0);
}

/// The driver's threads end with the last surface, so that none is left running when the process exits; a surface
/// that is still open keeps drawing meanwhile.
TEST(HeadlessSurfaceTest, TheDriversThreadsEndWithTheLastSurface) {
    // Linux lists each thread of the process as an entry of this folder.
    const auto threads = [] { return std::distance(std::filesystem::directory_iterator{"/proc/self/task"}, {}); };
    const auto fill = [](GlesDevice& device, Color color) {
        // A null target is the surface itself, so every device here fills and reads its own.
        device.SetTarget(nullptr, {0, 0, 1, 1});
        device.Clear(color);
        return device.Read(nullptr, {}).At(2, 2);
    };
    const auto before = threads();
    // The second round shows that the driver can start again after it has ended completely.
    for (int round = 0; round < 2; ++round) {
        auto first = std::make_unique<HeadlessSurface>(glm::ivec2{4, 4});
        auto firstDevice = std::make_unique<GlesDevice>(*first);
        HeadlessSurface second{{4, 4}};
        GlesDevice secondDevice{second};
        EXPECT_THAT(fill(*firstDevice, {1, 0, 0, 1}), IsRgb(255, 0, 0));
        EXPECT_THAT(fill(secondDevice, {0, 0, 1, 1}), IsRgb(0, 0, 255));
        EXPECT_GT(threads(), before);

        // The device draws on the surface, and so has to go before it does.
        firstDevice.reset();
        first.reset();
        // Closing one surface must leave the driver running for the other, which still draws and
        // can be read.
        EXPECT_THAT(fill(secondDevice, {0, 1, 0, 1}), IsRgb(0, 255, 0));
    }
    // The second surface and its device are locals of the loop, so both are gone by now.
    EXPECT_EQ(threads(), before);
}

} // namespace
