/*
 * Swings a visor over the view at the start of play and away again on request. The level's blast
 * shield value serves both as a switch, where zero or less means no visor, and as the opacity.
 * While the visor is active, each step reapplies that value in debug mode, so that edits show at
 * once.
 */
#include "trainer/effects/BlastShield.h"

#include <utility>

#include "engine/math/Math.h"
#include "engine/reflect/Type.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "trainer/debug/DebugPanel.h"
#include "trainer/game/GameManager.h"
#include "trainer/game/GameState.h"
#include "trainer/game/LevelStates.h"
#include "trainer/levels/DifficultyLevel.h"
#include "trainer/levels/DifficultyManager.h"

using namespace Vantel;

namespace KavrenTrainer {
namespace {

// The same orientation as -80 degrees about the x axis.
const Vec3 Raised{280, 0, 0};
const Vec3 Lowered{0, 0, 0};
constexpr float SwingSeconds = 1.75f;

} // namespace

void BlastShield::Describe(Type<BlastShield>& type) {
    type.Field("shieldObject", &BlastShield::shieldObject);
}
VANTEL_TYPE(BlastShield);

void BlastShield::OnStart() {
    _debugPanel = Scenes::Find<DebugPanel>();
}

void BlastShield::OnStep() {
    if (active) FollowDebugEdits();
}

void BlastShield::Init() {
    difficulty = manager()->difficulty->current();
    if (difficulty && difficulty->blastShield > 0) {
        SetShieldOpacity(static_cast<float>(difficulty->blastShield));
        LowerBlastShield();
    } else {
        // Hidden at once, with no swing, in case the last level left it in view.
        shieldObject->Object().SetActive(false);
        active = false;
    }
}

void BlastShield::LowerBlastShield() {
    // Fetched again because this may be called without Init. Outside debug mode the opacity is not
    // touched here, so such a caller gets the last one set.
    difficulty = manager()->difficulty->current();
    FollowDebugEdits();
    Swing(Raised, Lowered);
    active = true;
}

void BlastShield::RaiseBlastShield() {
    // Clearing the flag as it is read makes a second call do nothing, so the visor does not jump
    // back down to swing up again.
    if (std::exchange(active, false)) Swing(Lowered, Raised);
}

void BlastShield::SetShieldOpacity(float opacity) {
    const Shared<Material> material = shieldObject->GetMaterial();
    // Only the alpha changes, held to 0 to 1: a value of 1.4 gives a solid visor.
    material->SetColor(material->GetColor().WithAlpha(Clamp01(opacity)));
}

void BlastShield::HandleonGameStateChange(const Handle<GameState>& newState) {
    // Other states leave the visor as it is.
    if (newState.As<PlayState>()) Init();
}

void BlastShield::Swing(Vec3 from, Vec3 to) {
    Transform& hinge = shieldObject->GetTransform();
    // Init may have hidden the object in an earlier level.
    hinge.Object().SetActive(true);
    hinge.SetLocalEulerAngles(from);
    // An earlier swing that is still running would turn the same hinge against the new one.
    Tween::Stop(hinge.Object());
    Tween::RotateTo(hinge, Tween::Axes::Of(to), {.seconds = SwingSeconds, .local = true});
}

void BlastShield::FollowDebugEdits() {
    if (_debugPanel && _debugPanel->DebugMode() && difficulty)
        SetShieldOpacity(static_cast<float>(difficulty->blastShield));
}

} // namespace KavrenTrainer
