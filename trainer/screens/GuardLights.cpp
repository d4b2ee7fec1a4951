/*
 * Each step asks the player's block calculator for the guarded side and fades the two edge lights
 * towards the matching brightness. Either light may be left unset.
 */
#include "trainer/screens/GuardLights.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/math/Math.h"
#include "engine/reflect/Type.h"
#include "engine/runtime/Clock.h"
#include "trainer/game/GameManager.h"
#include "trainer/player/BlockCalculator.h"
#include "trainer/player/Player.h"

using namespace Vantel;

namespace KavrenTrainer {
namespace {

/// The share of the way to its new brightness that a guard covers in a second.
constexpr float FadeRate = 14;

void Approach(CanvasGroup& guard, float alpha) {
    // The clamp keeps a frame longer than 1/14 of a second from overshooting. At 60 frames a
    // second a step covers about 0.23 of the way, so 0.4 rises to 0.54 first.
    guard.SetAlpha(Lerp(guard.Alpha(), alpha, Clamp01(Clock::FrameTime() * FadeRate)));
}

} // namespace

void GuardLights::Describe(Type<GuardLights>& type) {
    type.Field("left", &GuardLights::left);
    type.Field("right", &GuardLights::right);
}
VANTEL_TYPE(GuardLights);

void GuardLights::OnStep() {
    Handle<Player> player;
    if (manager()) player = manager()->player;
    // Without a manager, player or calculator the side is MIDDLE, which rests both lights.
    const SABER_POSITION side =
        player && player->blockCalculator ? player->blockCalculator->SaberPosition() : SABER_POSITION::MIDDLE;
    if (left) Approach(*left, side == SABER_POSITION::LEFT ? Guarding : Resting);
    if (right) Approach(*right, side == SABER_POSITION::RIGHT ? Guarding : Resting);
}

} // namespace KavrenTrainer
