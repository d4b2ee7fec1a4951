/*
 * Moves the droid by tweens and picks where it goes next. Each routine records its target, starts
 * a tween and waits on a timer rather than on the tween, with a flag held true meanwhile.
 * NextPlace only calculates a place around the main camera; the caller passes the result to
 * MoveTo.
 */
#include "trainer/droid/DroidLocomotion.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Math.h"
#include "engine/reflect/Type.h"
#include "engine/render/Camera.h"
#include "engine/routine/Wait.h"
#include "engine/runtime/Random.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "trainer/droid/DroidSounds.h"
#include "trainer/droid/TrainerDroid.h"
#include "trainer/game/GameManager.h"
#include "trainer/levels/DifficultyLevel.h"
#include "trainer/levels/DifficultyManager.h"

using namespace Vantel;

namespace KavrenTrainer {
namespace {

constexpr float ShortestMove = 0.5f;
constexpr float TurnSeconds = 0.5f;

} // namespace

VANTEL_TYPE(DroidLocomotion);

void DroidLocomotion::OnCreate() {
    targetPosition = GetTransform().Position();
}

Routine DroidLocomotion::MoveTo(Vec3 position) {
    const Shared<DifficultyLevel> level = manager()->difficulty->current();
    // Without a level the speed is 0, which the other overload turns into the shortest move.
    return MoveTo(position, level ? static_cast<float>(level->movementSpeed) : 0);
}

Routine DroidLocomotion::MoveTo(Vec3 position, float speed) {
    GetComponent<TrainerDroid>()->sounds->PlayClip(DroidSounds::DROID_MOVE);
    isTranslating = true;
    targetPosition = position;
    const float distance = glm::distance(GetTransform().Position(), position);
    // 3 m at 2 m/s takes 1.5 s; 0.4 m would take 0.2 s and is held to 0.5. The test also avoids
    // dividing by a speed of 0.
    const float seconds = std::max(ShortestMove, speed > 0 ? distance / speed : 0);
    Tween::MoveTo(GetTransform(), Tween::Axes::Of(position), {.seconds = seconds});
    co_await Seconds{seconds};
    isTranslating = false;
}

Routine DroidLocomotion::RotateTo(Vec3 rotation) {
    isRotating = true;
    targetRotation = FromEuler(rotation);
    Tween::RotateTo(GetTransform(), Tween::Axes::Of(rotation), {.seconds = TurnSeconds});
    co_await Seconds{TurnSeconds / 2};
    isRotating = false;
}

Vec3 DroidLocomotion::NextPlace(const DifficultyLevel& level, float distance) const {
    const Vec3 eye = Camera::Main()->GetTransform().Position();
    const Vec3 present = GetTransform().Position() - eye;
    const float step = Radians(level.movementDistance.random());
    // Measured on the ground plane: a droid at 90 degrees with a step of 30 goes to 60 or 120.
    const float bearing = std::atan2(present.z, present.x) + (Random::Value() > 0.5f ? step : -step);
    const float elevation = Radians(Range{-level.yMovementRange, level.yMovementRange}.random());

    // Not quite a point on a sphere, since x takes no account of the elevation. Hosts' levels are tuned to it.
    const Vec3 direction{std::cos(bearing), std::sin(elevation), std::sin(bearing) * std::cos(elevation)};
    // Normalizing makes the distance exact: at bearing 0 and elevation 60 degrees, direction is
    // (1, 0.87, 0), about 1.32 long.
    return eye + Normalized(direction) * distance;
}

} // namespace KavrenTrainer
