/*
 * The object's pose relative to the main camera is stored at the start, and each late step eases
 * the object back towards that pose. A second, slower easing wanders between random small tilts
 * and is mixed into the rotation only, so the position does not drift.
 */
#include "trainer/player/SaberTracker.h"

#include "engine/reflect/Type.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/Random.h"
#include "engine/scene/Transform.h"

using namespace Vantel;

namespace KavrenTrainer {
namespace {

// In degrees.
constexpr int DriftLimit = 10;
constexpr float DriftReached = 4;

// The share of the way left that is covered in a second.
constexpr float DriftRate = 0.2f;
constexpr float MoveRate = 6;
constexpr float TurnRate = 5;

} // namespace

VANTEL_TYPE(SaberTracker);

void SaberTracker::OnStart() {
    const Transform& eye = Camera::Main()->GetTransform();
    offset = eye.ToLocal(GetTransform().Position());
    rotationOffset = glm::inverse(eye.Rotation()) * GetTransform().Rotation();
}

void SaberTracker::OnLateStep() {
    // Easing covers a share of what is left and so never quite arrives. A new target is therefore
    // drawn once the drift is within 4 degrees.
    if (Angle(driftOffset, driftTarget) < DriftReached) {
        driftTarget = FromEuler({Random::Range(-DriftLimit, DriftLimit), Random::Range(-DriftLimit, DriftLimit), 0});
    }
    const float seconds = Clock::FrameTime();
    driftOffset = Lerp(driftOffset, driftTarget, seconds * DriftRate);

    const Transform& eye = Camera::Main()->GetTransform();
    Transform& own = GetTransform();
    // At 60 frames a second this covers 6/60, a tenth of the remaining way, in each frame.
    own.SetPosition(Lerp(own.Position(), eye.ToWorld(offset), seconds * MoveRate));
    own.SetRotation(Slerp(own.Rotation(), eye.Rotation() * rotationOffset * driftOffset, seconds * TurnRate));
}

} // namespace KavrenTrainer
