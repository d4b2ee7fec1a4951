/*
 * Flies a bolt forward until it is within reach of the camera, then settles whether it was blocked
 * and passes the result to listeners and, for counted shots, to the player. A timer set at the
 * start removes a bolt that never arrives.
 */
#include "trainer/droid/Laser.h"

#include "engine/reflect/Type.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Log.h"
#include "engine/scene/Transform.h"
#include "trainer/game/GameManager.h"
#include "trainer/levels/DifficultyLevel.h"
#include "trainer/levels/DifficultyManager.h"
#include "trainer/player/BlockCalculator.h"
#include "trainer/player/Player.h"

using namespace Vantel;

namespace KavrenTrainer {
namespace {

constexpr float LifeSeconds = 1;
/// The blade's reach, in metres from the eye.
constexpr float Reach = 1.5f;

} // namespace

VANTEL_TYPE(Laser);

void Laser::OnStart() {
    CallAfter(LifeSeconds, [this] { Object().Destroy(); });
}

void Laser::OnStep() {
    const DifficultyManager& levels = *manager()->difficulty;
    // Without a level there is no speed to fly at, so the bolt hangs still until its timer ends.
    if (!levels.HasCurrentLevel()) return;
    Transform& bolt = GetTransform();
    // The speed is a distance per step: at 0.2, five steps carry the bolt one metre.
    bolt.SetPosition(bolt.Position() + bolt.Forward() * static_cast<float>(levels.current()->laserSpeed));
    if (glm::distance(bolt.Position(), Camera::Main()->GetTransform().Position()) < Reach) Arrive();
}

void Laser::Arrive() {
    Object().Destroy();
    Player& player = *manager()->player;
    if (executeHitAction) player.AddShot();
    const bool blocked = player.blockCalculator->CheckBlock(position);
    OnTargetReached.Raise(blocked);
    // An uncounted shot has still been checked and announced by now, but it adds no shot, block or
    // damage to the player.
    if (!executeHitAction) return;
    Log::Info(blocked ? "The shot was blocked" : "The shot got through");

    if (blocked) {
        player.BlockMade(GetTransform().Position(), player.blockCalculator->SaberPosition());
    } else {
        player.TakeDamage(damage, position);
    }
}

} // namespace KavrenTrainer
