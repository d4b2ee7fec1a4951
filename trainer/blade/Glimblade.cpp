/*
 * Draws the blade out and in by tweening its y scale between 0 and 1, and ties its sounds to that.
 * Extend and Retract start a tween together with a short clip, and the end of the tween raises the
 * matching event. While the two hums play, each step sets their pitch and the swing's volume from
 * the speed of the motion controller, which Init must have fetched first.
 */
#include "trainer/blade/Glimblade.h"

#include "engine/animation/Ease.h"
#include "engine/audio/AudioSource.h"
#include "engine/math/Math.h"
#include "engine/reflect/Type.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "trainer/blade/GlimBladeSounds.h"
#include "trainer/player/GyroController.h"
#include "trainer/theme/Theme.h"

using namespace Vantel;

namespace KavrenTrainer {
namespace {

// The swing speeds at which the pitch and the volume stop rising.
constexpr float FullPitchSpeed = 150;
constexpr float FullVolumeSpeed = 180;

// Both hums start from this pitch; at full speed the steady one reaches 1.25 and the swing 1.15.
constexpr float RestingPitch = 0.95f;
constexpr float HumPitchRise = 0.3f;
constexpr float SwingPitchRise = 0.2f;
constexpr float SwingVolume = 0.65f;

} // namespace

void Glimblade::Describe(Type<Glimblade>& type) {
    type.Field("sounds", &Glimblade::sounds);
    type.Field("container", &Glimblade::container);
    type.Field("blade", &Glimblade::blade);
    type.Field("dravikHandle", &Glimblade::dravikHandle);
    type.Field("kavrenHandle", &Glimblade::kavrenHandle);
    type.Field("bladeColor", &Glimblade::bladeColor);
    type.Field("humSource", &Glimblade::humSource);
    type.Field("swingSource", &Glimblade::swingSource);
}
VANTEL_TYPE(Glimblade);

void Glimblade::OnStart() {
    SetSkin(Skin::KAVREN);
    // ResetPosition returns to this, so it must be read before an animation moves the container.
    initialPosition = container->LocalPosition();
    RetractWithoutAnim();
}

void Glimblade::Init() {
    Object().SetActive(true);
    gController = GyroController::Require();
}

void Glimblade::SetSkin(Skin skin) {
    // Any other value would hide both handles and still tint the blade for DRAVIK.
    if (skin != Skin::KAVREN && skin != Skin::DRAVIK) return;
    kavrenHandle->SetActive(skin == Skin::KAVREN);
    dravikHandle->SetActive(skin == Skin::DRAVIK);
    bladeColor->GetMaterial()->SetColor("_TintColor", skin == Skin::KAVREN ? KavrenTint : DravikTint);
}

void Glimblade::Extend() {
    // Two tweens must not drive the same scale, as when a retraction is still under way.
    Tween::Stop(blade->Object());
    Tween::ScaleTo(*blade, {.y = 1}, {.seconds = EXTEND_SECONDS, .ease = Ease::Linear, .onComplete = WhileAlive([this] {
                                                                                           OnExtendTweenComplete();
                                                                                       })});
    PlayClip(GlimBladeSounds::SABER_EXTEND);
}

void Glimblade::OnExtendTweenComplete() {
    // With no side chosen there is no hum, but the event below is still raised for those who wait
    // on it.
    if (const Handle<GlimBladeSounds> side = sounds->glimbladeSounds()) {
        humSource->SetClip(side->hum);
        humSource->Play();
        swingSource->SetClip(side->swingHum);
        // The swing starts unheard, and OnStep raises it with the speed.
        swingSource->SetVolume(0);
        swingSource->Play();
    }
    OnExtendComplete.Raise();
}

void Glimblade::Retract() {
    // An extension still under way has to end here, or it would pull the scale the other way and
    // start the hums after they were stopped.
    Tween::Stop(blade->Object());
    Tween::ScaleTo(*blade, {.y = 0},
                   {.seconds = RETRACT_SECONDS, .onComplete = WhileAlive([this] { OnRetractTweenComplete(); })});
    humSource->Stop();
    swingSource->Stop();
    PlayClip(GlimBladeSounds::SABER_RETRACT);
}

// Sets the scale alone: no clip, hum or event follows.
void Glimblade::ExtendWithoutAnim() {
    blade->SetLocalScale({1, 1, 1});
}

void Glimblade::RetractWithoutAnim() {
    blade->SetLocalScale({1, 0, 1});
}

void Glimblade::ResetPosition() {
    container->SetLocalPosition(initialPosition);
    AlignToCamera();
}

// Moves this object and not the container, whose local position is left to the animations.
void Glimblade::AlignToCamera() {
    const Transform& eye = Camera::Main()->GetTransform();
    GetTransform().SetRotation(eye.Rotation());
    GetTransform().SetPosition(eye.Position());
}

void Glimblade::OnStep() {
    // Before Init there is no speed to read.
    if (!gController) return;
    const float speed = gController->velocity();
    // A speed of 75 gives a rise of 0.5: the hum's pitch becomes 1.1 and the swing's 1.05, with
    // the swing's volume at about 0.27.
    const float rise = Clamp01(speed / FullPitchSpeed);
    if (humSource->IsPlaying()) humSource->SetPitch(RestingPitch + rise * HumPitchRise);
    if (swingSource->IsPlaying()) {
        swingSource->SetPitch(RestingPitch + rise * SwingPitchRise);
        swingSource->SetVolume(Clamp01(speed / FullVolumeSpeed) * SwingVolume);
    }
}

void Glimblade::PlayClip(int clipId) {
    if (const Handle<GlimBladeSounds> side = sounds->glimbladeSounds()) side->PlayClip(clipId);
}

} // namespace KavrenTrainer
