/*
 * Keeps the droid moving while no level is being played. Each behaviour is an endless routine that
 * ends only when the state is left, and following adds its own routine to the turning that it
 * inherits.
 */
#include "trainer/droid/IdleStates.h"

#include "engine/render/Camera.h"
#include "engine/routine/Wait.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/Random.h"
#include "engine/scene/Transform.h"
#include "trainer/droid/DroidLocomotion.h"
#include "trainer/droid/TrainerDroid.h"
#include "trainer/levels/Range.h"

using namespace Vantel;

namespace KavrenTrainer {
namespace {

constexpr Range Rest{0.5, 6};
constexpr Range ViewShare{0.1, 0.9};
constexpr Range ViewDepth{2, 4};
constexpr float FollowRate = 3;

} // namespace

Routine DroidIdle::Turning() {
    for (;;) {
        co_await droid->locomotion->RotateTo({0, Random::Range(0, 360), 0});
        co_await Seconds{Rest.random()};
    }
}

void DroidFollow::OnStart() {
    // Starts the turning too, which this override would otherwise replace.
    DroidIdle::OnStart();
    StartRoutine(PickingPlaces());
}

Routine DroidFollow::PickingPlaces() {
    for (;;) {
        _viewTarget = {ViewShare.random(), ViewShare.random(), ViewDepth.random()};
        co_await Seconds{Rest.random()};
    }
}

void DroidFollow::OnFixedStep() {
    // Worked out afresh in each step, so a fixed viewport point moves through the world as the
    // camera turns.
    const Vec3 target = Camera::Main()->ViewportToWorld(_viewTarget);
    GetTransform().SetPosition(Lerp(GetTransform().Position(), target, Clock::FixedStep * FollowRate));
}

} // namespace KavrenTrainer
