/*
 * Builds small scenes from text and checks the helpers that copy transforms and camera settings,
 * follow the finger, turn and scale a droid, and point to a target out of view. Each test makes
 * its scene, lets frames or seconds pass, and compares the resulting transforms, alpha or
 * visibility with values worked out by hand. Several helpers act over time, so the number of steps
 * before a check is part of the expected value.
 */
#include "engine/canvas/CanvasGroup.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "tests/support/CanvasTest.h"
#include "venturis/helpers/CharacterScaleRotate.h"
#include "venturis/helpers/MirrorTarget.h"
#include "venturis/helpers/ViewCue.h"

using namespace Vantel;
using namespace Pelmar::Venturis;

namespace {

using SceneHelpersTest = Testing::CanvasTest;

// Compares by straight distance, also for Euler angles. Angles are not wrapped, so 359.99 and 0
// would count as far apart.
MATCHER_P(IsNear, expected, "") {
    return glm::distance(arg, expected) < 0.01f;
}

TEST_F(SceneHelpersTest, AMirrorCopiesOnlyItsAxesAndOnlyWhenItSyncs) {
    Make(R"(children: [
        {name: Source, Transform: {position: [1, 2, 3], rotation: [10, 20, 30]}},
        {name: Yaw, Transform: {position: [5, 5, 5], rotation: [40, 0, 0]},
         Pelmar.Venturis.MirrorTarget: {Target: Source, Rotation: {Y: true}}},
        {name: Slow, Pelmar.Venturis.MirrorTarget: {Target: Source, SyncOn: Manual, Position: {Z: true},
                                                    Interpolate: {Enable: true, Speed: 0.25}}},
        {name: Holder, children: [{children: [{tag: Wanted, Transform: {position: [0.12351, 0, 0]}}]},
                                  {tag: Wanted, Transform: {position: [9, 0, 0]}}]},
        {name: Tagged, Pelmar.Venturis.MirrorTarget: {Target: Holder, SyncOn: EveryFrame, Position: {X: true}, Stabilize: true,
                                                      ChildOverride: {Enable: true, Tag: Wanted}}}])");
    Find<Transform>("Source")->SetEulerAngles({0, 90, 0});
    Step(2);
    // Yaw took the 20 degrees when the scene was made and does not follow the later turn to 90.
    // Its own 40 about x stays, as only Y is chosen.
    EXPECT_THAT(Find<Transform>("Yaw")->EulerAngles(), IsNear(Vec3{40, 20, 0}));
    EXPECT_EQ(Find<Transform>("Yaw")->Position(), Vec3{5});
    // The nested Wanted child is taken before the direct child at 9, so the search goes depth
    // first. Stabilize then rounds 0.12351 to 0.124.
    EXPECT_FLOAT_EQ(Find<Transform>("Tagged")->Position().x, 0.124f);
    EXPECT_EQ(Find<Transform>("Slow")->Position(), Vec3{0});

    Find<MirrorTarget>("Slow")->Sync();
    Step(2);
    // The result fits a share that grows by 0.25 a step: a quarter of 3 gives 0.75, then half of
    // the remaining 2.25 gives 1.875.
    EXPECT_THAT(Find<Transform>("Slow")->Position(), IsNear(Vec3{0, 0, 1.875f}));
}

TEST_F(SceneHelpersTest, ACameraMirrorCopiesOnlyTheChosenSettings) {
    Make(R"(children: [{name: Source, Camera: {fieldOfView: 30, depth: 4, farClip: 9}},
        {name: Copy, Camera: {}, Pelmar.Venturis.MirrorCamera: {MirrorTarget: Source, CameraSettings: {FOV: true, FarClipPlane: true}}},
        {Camera: {}, Pelmar.Venturis.MirrorCamera: {SyncOn: EveryFrame}}])");
    // The last camera's mirror has no target, so these steps also run a sync that has nothing to
    // copy from.
    Step(2);
    const Handle<Camera> copy = Find<Camera>("Copy");
    EXPECT_THAT((std::array{copy->FieldOfView(), copy->FarClip(), copy->Depth()}), testing::ElementsAre(30, 9, 0));
}

TEST_F(SceneHelpersTest, AFollowerJumpsToAPressGlidesAfterItAndHidesOnRelease) {
    Make(R"(children: [{name: Eye, Camera: {orthographic: true, orthographicSize: 1080}},
        {name: Follower, Pelmar.Venturis.MouseFollow: {_camera: Eye, _lerp: true}, children: [{name: Trail}]}])");
    Step(2);
    EXPECT_FALSE(Scenes::FindObject("Trail"));
    Press({640, 1080});
    // The view is 2 * 1080 units high on a screen of 2160 pixels, so 100 pixels right of the
    // centre at 540 is x 100. The first press jumps there in spite of _lerp.
    EXPECT_THAT(Find<Transform>("Follower")->Position(), IsNear(Vec3{100, 0, 5}));
    Move({740, 1080});
    // The finger is now at x 200, and the glide covers about an eighth of the 100 units between.
    EXPECT_NEAR(Find<Transform>("Follower")->Position().x, 112.48, 0.01);
    EXPECT_TRUE(Scenes::FindObject("Trail"));
    Lift();
    EXPECT_FALSE(Scenes::FindObject("Trail"));
}

TEST_F(SceneHelpersTest, TheFingersPlaceInTheZoneTurnsAndScalesTheDroidWithinTheRanges) {
    Make(R"(
        include: Shared/Screen
        name: Screen
        children:
          - {name: Safe, RectTransform: {}}
          - name: Gesture
            RectTransform: {anchor: BottomLeft, position: [100, 0]}
            Pelmar.Venturis.CharacterScaleRotate:
              {_safeArea: Safe, _canvasScaler: Screen, _scrollHolderRtr: Zone, _scrollViewportRtr: Zone,
               _horScrollbar: Across, _horScrollbarRtr: Across, _verScrollbar: Up, _verScrollbarRtr: Up,
               _horScrollbarValueScaler: 360, _verScrollbarValueScaler: 2, _verValueRange: [0.2, 0.8]}
            children:
              - name: Zone
                RectTransform: {anchor: BottomLeft, position: [100, 400], size: 800}
                Image: {}
                PressRelay:
                  OnPress: {target: Gesture, call: CanDrag, with: true}
                  OnRelease: {target: Gesture, call: CanDrag, with: false}
              - {name: Across, RectTransform: {}, Scrollbar: {OnValueChanged: {target: Gesture, call: ChangeHorizontalScrollbarValue}}}
              - {name: Up, RectTransform: {}, Scrollbar: {OnValueChanged: {target: Gesture, call: ChangeVerticalScrollbarValue}}})");
    Step(3);
    const Handle<Transform> droid = &Make("name: Droid")->GetTransform();
    Find<CharacterScaleRotate>()->SetContentToScaleRotate(droid);

    // A quarter of the way across and three quarters up, at 0.75 pixels to a unit.
    Press({300, 750});
    RunFor(1);
    // Pixel 300, 750 is unit 400, 1000. The zone begins at 200, 400 and is 800 wide and high, so
    // the shares are 0.25 and 0.75. Times the scalers 360 and 2, they give 90 degrees and a scale
    // of 1.5.
    EXPECT_THAT(droid->LocalEulerAngles(), IsNear(Vec3{0, 90, 0}));
    EXPECT_THAT(droid->LocalScale(), IsNear(Vec3{1.5f}));
    Move({300, 2000});
    RunFor(1);
    Lift();
    // The finger is far above the zone, so the share stops at the upper limit of 0.8, and 0.8 * 2
    // = 1.6.
    EXPECT_THAT(droid->LocalScale(), IsNear(Vec3{1.6f}));
}

TEST_F(SceneHelpersTest, AViewCueFadesInWhileItsTargetIsOutOfViewAndPointsTheWayToTurn) {
    Make(R"(children: [{name: Eye, Camera: {}}, {name: Target, Transform: {position: [0, 0, 5]}},
        {name: Cue, RectTransform: {}, CanvasGroup: {},
         Pelmar.Venturis.ViewCue: {_camera: Eye, _target: Target, _pointer: Arrow, _fadeRate: 1.5},
         children: [{name: Arrow, RectTransform: {}}]}])");
    const Handle<ViewCue> cue = Find<ViewCue>();
    const Handle<CanvasGroup> group = Find<CanvasGroup>("Cue");
    RunFor(1);
    EXPECT_TRUE(cue->TargetInView());
    EXPECT_EQ(group->Alpha(), 0);

    // Right, left, below, straight behind and behind to the right.
    const std::pair<Vec3, Vec3> cases[] = {{{10, 0, 5}, {1, 0, 0}},
                                           {{-10, 0, 5}, {-1, 0, 0}},
                                           {{0, -10, 5}, {0, -1, 0}},
                                           {{0, 0, -5}, {0, -1, 0}},
                                           {{2, 0, -5}, {1, 0, 0}}};
    for (const auto& [place, way] : cases) {
        Find<Transform>("Target")->SetPosition(place);
        RunFor(0.5f);
        EXPECT_FALSE(cue->TargetInView()) << place.x << " " << place.z;
        // The arrow points along its own up axis, so turning that axis by its rotation gives the
        // direction shown.
        const Vec3 pointed = Find<Transform>("Arrow")->Rotation() * Vec3{0, 1, 0};
        EXPECT_THAT(pointed, IsNear(way)) << place.x << " " << place.z;
    }
    // At 1.5 a second the fade needs about 0.67 seconds, more than one case of 0.5 lasts, so alpha
    // is checked only after the loop.
    EXPECT_EQ(group->Alpha(), 1);

    Find<Transform>("Target")->SetPosition({0.5f, 0.5f, 5});
    RunFor(0.4f);
    EXPECT_TRUE(cue->TargetInView());
    // From 1, a fade of 0.4 seconds takes off 1.5 * 0.4 = 0.6. The tolerance allows for whole
    // frames.
    EXPECT_NEAR(group->Alpha(), 0.4f, 0.05f);
    RunFor(1);
    EXPECT_EQ(group->Alpha(), 0);
}

} // namespace
