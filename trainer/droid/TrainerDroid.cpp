/*
 * Switches the droid between its states and launches its lasers. A state is a component added to
 * the droid's object, and the one before it is told to exit as the new one takes over. The count
 * of patterns, raised as each begins, decides when a request to roam ends the level instead.
 */
#include "trainer/droid/TrainerDroid.h"

#include "engine/reflect/Type.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Random.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "trainer/droid/Droid3DSounds.h"
#include "trainer/droid/DroidLocomotion.h"
#include "trainer/droid/DroidSounds.h"
#include "trainer/droid/DroidState.h"
#include "trainer/droid/IdleStates.h"
#include "trainer/droid/Laser.h"
#include "trainer/game/BladeStates.h"
#include "trainer/game/GameManager.h"
#include "trainer/levels/DifficultyLevel.h"
#include "trainer/levels/DifficultyManager.h"
#include "trainer/player/BlockCalculator.h"
#include "trainer/player/Player.h"
#include "trainer/player/Sides.h"

using namespace Vantel;

namespace KavrenTrainer {
namespace {

/// A shot is aimed this far from the eye, in metres, and up to this much low.
constexpr float AimReach = 0.5f;
constexpr float AimDrop = 0.05f;

} // namespace

void TrainerDroid::Describe(Type<TrainerDroid>& type) {
    type.Field("_laserTemplate", &TrainerDroid::_laserTemplate);
    type.Field("sounds", &TrainerDroid::sounds);
    type.Field("sounds3D", &TrainerDroid::sounds3D);
}
VANTEL_TYPE(TrainerDroid);

void TrainerDroid::Init() {
    patternsMade = 0;
    locomotion = GetComponent<DroidLocomotion>();
    if (!sounds3D) sounds3D = Scenes::Find<Droid3DSounds>();
    SetState<DroidIdle>();
}

void TrainerDroid::Enter(const Handle<DroidState>& next) {
    // The new component is already on the object by now, so for a moment both states are there.
    // The old one exits first, before the handle to it is overwritten.
    if (currentState) currentState->ExitState();
    currentState = next;
    next->EnterState(*this);
}

bool TrainerDroid::IsSpent() const {
    const Shared<DifficultyLevel> level = manager()->difficulty->current();
    // With an attack count of 3, the third pattern still runs in full, and the request to roam
    // after it finds 3 >= 3. A missing level counts as spent too.
    return !level || patternsMade >= level->attackCount;
}

void TrainerDroid::EndLevel() {
    // Idling is not subject to the spent check, so this cannot lead back here.
    SetState<DroidIdle>();
    manager()->SetState<EndTransitionState>();
}

Handle<Laser> TrainerDroid::Fire(float shotPosition, const std::string& indicatorId) {
    manager()->player->blockCalculator->SetWasLookingAtDroid();
    // Normalising keeps the aim at the same distance whatever the size of the shot position: 0.5
    // with a drop of 0.05 becomes about {0.498, -0.050, 0}.
    const Vec3 offset = Normalized(Vec3{shotPosition, Random::Range(0.0f, -AimDrop), 0}) * AimReach;
    // The offset is in the camera's space, so left and right are the player's own at the moment of
    // firing.
    const Vec3 aim = Camera::Main()->GetTransform().ToWorld(offset);
    sounds->PlayClip(DroidSounds::DROID_FIRE);

    const Handle<Transform> shotPoint = GetTransform().Find("Droid/ShotPoints/" + indicatorId);
    // An unknown indicator id is no error: the shot then leaves from the droid's own position.
    const Transform& muzzle = shotPoint ? *shotPoint : GetTransform();
    Log::Info("Firing from : {} {}", muzzle.Name(), indicatorId);

    const Vec3 start = muzzle.Position();
    const Handle<Laser> laser = _laserTemplate->Instantiate(start, LookRotation(aim - start))->GetComponent<Laser>();
    laser->position = SideOfAim(shotPosition);
    return laser;
}

Quat TrainerDroid::FacingPlayer() const {
    const Vec3 toEye = Camera::Main()->GetTransform().Position() - GetTransform().Position();
    // Height is dropped so that the droid stays upright when the eye is above or below it.
    return LookRotation({toEye.x, 0, toEye.z});
}

} // namespace KavrenTrainer
