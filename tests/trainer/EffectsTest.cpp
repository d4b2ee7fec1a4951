/*
 * Opens the trainer with chosen settings, sets off blade, hit and warning effects directly, and
 * reads the scene's objects after a measured time. The effects move on only as `Step` and `RunFor`
 * advance the frames, so each check depends on the time run before it. Objects are found by name,
 * which ties these tests to the names in the scene.
 */
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/canvas/Image.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/effects/ParticleSystem.h"
#include "tests/trainer/TrainerTest.h"
#include "trainer/blade/GlimBladeSounds.h"
#include "trainer/blade/Glimblade.h"
#include "trainer/blade/GlimbladeRetractAnim.h"
#include "trainer/blade/GlimbladeWieldAnim.h"
#include "trainer/droid/Droid3DSounds.h"
#include "trainer/droid/DroidIndicators.h"
#include "trainer/droid/DroidPattern.h"
#include "trainer/droid/TrainerDroid.h"
#include "trainer/effects/FXManager.h"

using namespace Vantel;
using namespace KavrenTrainer;

namespace Testing {
namespace {

using Effects = TrainerTest;

TEST_F(Effects, DrawingTheBladeTakesTwoSecondsAndEndsARetractionUnderWay) {
    Open(Settings({Level(1, 2)}, "[]", "DRAVIK"));
    int drawn = 0;
    game->fxManager->glimbladeWieldAnim->OnAnimComplete.Add([&] { ++drawn; });
    // The retraction has 0.3 s before the drawing starts. Its completion must never be reported,
    // not even later in the test.
    game->fxManager->glimbladeRetractAnim->OnAnimComplete.Add([] { ADD_FAILURE() << "It was cut short"; });
    game->fxManager->glimbladeRetractAnim->DoAnim();
    RunFor(0.3f);
    game->fxManager->glimbladeWieldAnim->DoAnim();
    // 1.95 s is just short of the two seconds, and 0.25 s more passes them; the count also shows
    // that completion comes once.
    RunFor(1.95f);
    EXPECT_EQ(drawn, 0);
    RunFor(0.25f);
    EXPECT_EQ(drawn, 1);
    EXPECT_FALSE(Find<SceneObject>("Model")->ActiveSelf());
    EXPECT_TRUE(Find<SceneObject>("DravikHilt")->ActiveSelf());

    const Handle<AudioSource> hum = Find<AudioSource>("Hum");
    EXPECT_EQ(hum->Clip()->Name(), "DravikHum");
    EXPECT_NEAR(hum->Pitch(), 0.95, 0.001);
    // Swings the view by 70 degrees every frame. The hum climbs from its resting pitch of 0.95,
    // and the exact comparisons below expect 1.25 and 0.65 however long the swinging lasts.
    for (int frame = 0; frame < 20; ++frame) {
        FaceDroid(frame % 2 == 0 ? 10 : 80);
        Step();
    }
    EXPECT_FLOAT_EQ(hum->Pitch(), 1.25f);
    EXPECT_FLOAT_EQ(Find<AudioSource>("Swing")->Volume(), 0.65f);
    EXPECT_NEAR(Find<Image>("Aura")->Alpha(), 0.98, 0.001);
}

TEST_F(Effects, PuttingTheBladeAwayDropsItAlongItsOwnLengthBeforeStandingItUp) {
    Open(Settings({Level(1, 2)}));
    Transform& model = *game->glimblade->container;
    model.SetLocalEulerAngles({5, 0, 0}); // as drawing it leaves it
    game->glimblade->ResetPosition();
    const Vec3 held = model.LocalPosition();
    // No frame runs between this and the measurement, so the drop has to happen within the call
    // itself.
    game->fxManager->glimbladeRetractAnim->DoAnim();
    const Vec3 moved = model.LocalPosition() - held;
    // A drop of 2 along a blade tilted by 5 degrees is about -1.992 in y and -0.174 in z. Straight
    // down would give -2 and 0. The tilt must still be there afterwards.
    EXPECT_NEAR(moved.y, -2 * std::cos(glm::radians(5.0f)), 0.001);
    EXPECT_NEAR(moved.z, -2 * std::sin(glm::radians(5.0f)), 0.001);
    EXPECT_NEAR(model.LocalEulerAngles().x, 5, 0.01);
}

TEST_F(Effects, ABlockFlashesItsOwnEdgeAndAHitTheWholeScreen) {
    Open(Settings({Level(1, 2)}, "[]", "DRAVIK"));
    game->fxManager->HandleLaserBlocked({0, 0, 1.4f}, SABER_POSITION::RIGHT);
    Step();
    // An anchor of x = 1 is the right edge, the side of the block. The sparks must be at the same
    // edge of the camera's view, though the block's own x is 0.
    EXPECT_EQ(Find<RectTransform>("EdgeColor")->AnchorMin(), Vec2(1, 0));
    EXPECT_NEAR(Find<Image>("EdgeColor")->Alpha(), 0.6, 0.03);
    EXPECT_EQ(Find<ParticleSystem>("DravikSparks")->ParticleCount(), 20);
    EXPECT_NEAR(Camera::Main()->WorldToViewport(Find<Transform>("Sparks")->Position()).x, 1, 0.001);

    // Comes while the edge still glows, and must put it out within one frame.
    game->fxManager->HandleHitTaken(SHOT_POSITION::LEFT);
    Step();
    EXPECT_FALSE(Find<SceneObject>("EdgeColor")->ActiveSelf());
    EXPECT_NEAR(Find<Image>("Sting")->Alpha(), 0.75, 0.03);
    RunFor(1.1f);
    EXPECT_FALSE(Find<SceneObject>("HitFlash")->ActiveSelf());

    // A component with a source but no clips: playing one must do nothing rather than throw.
    const auto silent = Make("{AudioSource: {}, KavrenTrainer.GlimBladeSounds: {oneOffSource: .}}");
    EXPECT_NO_THROW(silent->GetComponent<GlimBladeSounds>()->PlayClip(GlimBladeSounds::SABER_DEFLECT));
}

// Runs 4 facings with 2 sides each. Sides are judged in the camera's space, where left is negative
// x, so multiplying by the sign makes "on its own side" positive for both.
TEST_F(Effects, InEveryFacingAWarningIsSeenAndHeardOnItsOwnSide) {
    Open(Settings({Level(1, 2, R"("shotAudioDelay": 50)")}));
    game->trainer->SetState<DroidPattern>();
    RunFor(1);
    const Transform& eye = Camera::Main()->GetTransform();
    for (int facing = 1; facing <= 4; ++facing) {
        for (const auto& [side, sign] : {std::pair{SHOT_POSITION::LEFT, -1.0f}, {SHOT_POSITION::RIGHT, 1.0f}}) {
            Find<DroidIndicators>()->changeFacingSide(facing);
            const Handle<SceneObject> mount = Find<DroidIndicators>()->Indicate(side, INDICATOR::PATTERN, 0);
            game->trainer->sounds3D->PlaySound(Droid3DSounds::SOUNDS::INDICATOR, side);
            Step();
            for (const char* ear : {"LeftEar", "RightEar"}) {
                const bool onThatSide = eye.ToLocal(Find<Transform>(ear)->Position()).x * sign > 0;
                // Checks both ears: the one on the warning's side plays, and the other has to be
                // silent.
                EXPECT_EQ(Find<AudioSource>(ear)->IsPlaying(), onThatSide);
            }
            RunFor(0.8f);

            const Vec3 lamp = mount->GetTransform().Position();
            EXPECT_GT(eye.ToLocal(lamp).x * sign, 0.1f) << facing;
            // The lamp must also coincide with a fixed point of the flare's own space, so flare
            // and lamp have to turn together with the facing.
            EXPECT_LT(glm::distance(Find<Transform>("Flare")->ToWorld({0.27f, 0, -0.27f}), lamp), 0.001f) << facing;
        }
    }
}

} // namespace
} // namespace Testing
