/*
 * Lights a warning lamp on the side a shot will come from and turns the droid to the player.
 * changeFacingSide picks two of four mounts, Indicate moves the lamp to one of them and lights it,
 * and OnStep fades it and, during a pattern, applies the swing that HangLight set. The lamp's own
 * intensity is the record of the fade, so changes go through SetIntensity, which keeps the overlay
 * in step.
 */
#include "trainer/droid/DroidIndicators.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/reflect/Type.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/Log.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "trainer/droid/DroidPattern.h"
#include "trainer/droid/DroidState.h"
#include "trainer/droid/TrainerDroid.h"
#include "trainer/game/GameManager.h"
#include "trainer/levels/DifficultyLevel.h"
#include "trainer/levels/DifficultyManager.h"

using namespace Vantel;

namespace KavrenTrainer {
namespace {

constexpr Color OverlayTint{1, 0.4f, 0, 0.4f};
// Intensity lost per second: a full light of 4.5 is out after 0.45 s.
constexpr float FadeRate = 10;
constexpr float TurnRate = 10;

// The swing towards a lit side, in degrees.
constexpr float Swing = 20;
constexpr float SwingDecay = 0.4f;
constexpr float LeastSwing = 5;

} // namespace

void DroidIndicators::Describe(Type<DroidIndicators>& type) {
    type.Field("lightIndicator", &DroidIndicators::lightIndicator);
    type.Field("indicatorOverlay", &DroidIndicators::indicatorOverlay);
    type.Field("forwardRightHolder", &DroidIndicators::forwardRightHolder);
    type.Field("forwardLeftHolder", &DroidIndicators::forwardLeftHolder);
    type.Field("backwardRightHolder", &DroidIndicators::backwardRightHolder);
    type.Field("backwardLeftHolder", &DroidIndicators::backwardLeftHolder);
}
VANTEL_TYPE(DroidIndicators);

void DroidIndicators::changeFacingSide(int side) {
    switch (side) {
        case 1: _facing = {FORWARD, 180, forwardRightHolder, forwardLeftHolder, 0}; break;
        case 2: _facing = {BACKWARD, 0, backwardLeftHolder, backwardRightHolder, 180}; break;
        case 3: _facing = {LEFT, 90, forwardLeftHolder, backwardLeftHolder, 90}; break;
        case 4: _facing = {RIGHT, 270, backwardRightHolder, forwardRightHolder, 270}; break;
        // An unknown side keeps the mounts and label of the previous facing and resets just the
        // yaw.
        default: _facing.modelFacing = 0;
    }
    Log::Info("Changing side to {} WITH SIDE {}", _facing.currentSide, side);
}

Handle<SceneObject> DroidIndicators::Indicate(SHOT_POSITION position, INDICATOR type, float duration) {
    if (position != SHOT_POSITION::MIDDLE) HangLight(position);
    Transform& light = lightIndicator->GetTransform();
    // Puts the light right at its mount, whatever offset the change of parent left.
    light.SetLocalPosition(Vec3{0});

    const Shared<DifficultyLevel> level = manager()->difficulty->current();
    if (level && type == INDICATOR::SHOT && level->shotVisual) {
        Tween::Value(Object(), 0.0f, MAX_LIGHT_INTENSITY, {.seconds = duration},
                     WhileAlive([this](float intensity) { SetIntensity(intensity); }));
        CallAfter(duration, [this] { OnLightComplete.Raise(); });
    } else if (level && type == INDICATOR::PATTERN && level->patternVisual) {
        SetIntensity(MAX_LIGHT_INTENSITY);
    }
    // The mount is returned even if nothing was lit, as DroidPattern derives the place to fire
    // from out of its name.
    return &light.Parent()->Object();
}

void DroidIndicators::HangLight(SHOT_POSITION position) {
    // Indicate may come before the first changeFacingSide, when both mounts are still empty;
    // facing forward is the fallback.
    if (!_facing.rightHolder) changeFacingSide(1);
    const bool left = position == SHOT_POSITION::LEFT;
    lightIndicator->GetTransform().SetParent(left ? _facing.rightHolder : _facing.leftHolder);
    // The rate has the sign of the offset, so FacePlayer's subtraction brings either swing towards
    // zero.
    rotationOffset = left ? -Swing : Swing;
    offsetDegradeRate = left ? -SwingDecay : SwingDecay;
    const float yaw = _facing.indicatorOverlayBaseRotation + (left ? 90.0f : 0.0f);
    indicatorOverlay->GetTransform().SetLocalEulerAngles({0, yaw, 0});
}

void DroidIndicators::SetIntensity(float intensity) {
    lightIndicator->SetIntensity(intensity);
    // Half the full intensity, 2.25, gives half the tint's alpha, 0.2.
    const float alpha = OverlayTint.a * intensity / MAX_LIGHT_INTENSITY;
    indicatorOverlay->GetMaterial()->SetColor("_TintColor", OverlayTint.WithAlpha(alpha));
}

void DroidIndicators::OnStep() {
    if (lightIndicator->Intensity() > 0) {
        SetIntensity(std::max(lightIndicator->Intensity() - Clock::FrameTime() * FadeRate, 0.0f));
        // Reached once per fade, since the check above skips a light that is already out; max
        // makes the last value exactly 0.
        if (lightIndicator->Intensity() == 0) OnLightComplete.Raise();
    }
    const Handle<TrainerDroid> droid = GetComponent<TrainerDroid>();
    if (droid->CurrentState().As<DroidPattern>()) FacePlayer(*droid);
}

void DroidIndicators::FacePlayer(TrainerDroid& droid) {
    // From 20 degrees the swing shrinks by 0.4 a frame to 4.8 after 38 frames, and the next frame
    // drops it to 0.
    rotationOffset = std::abs(rotationOffset) > LeastSwing ? rotationOffset - offsetDegradeRate : 0;
    const Quat target = droid.FacingPlayer() * AngleAxis(_facing.modelFacing + rotationOffset, Axis::Up);
    // Covers a part of the remaining angle: a fifth in a frame of 0.02 s.
    GetTransform().SetRotation(Slerp(GetTransform().Rotation(), target, Clock::FrameTime() * TurnRate));
}

} // namespace KavrenTrainer
