/*
 * Passes the player's contact with a wall, trap or goal on to the game, and limits how often a
 * wall does so.
 */
#include "venturis/games/maze/MazeElement.h"

#include "engine/physics/Collider.h"
#include "engine/reflect/Type.h"
#include "engine/runtime/Clock.h"

using namespace Vantel;

namespace Pelmar::Venturis {

void MazeElement::Describe(Type<MazeElement>& type) {
    type.Field("_type", &MazeElement::_type);
}

void MazeElement::OnCreate() {
    for (const auto& collider : Object().GetComponents<Collider>()) collider->OnEnter.Add(this, &MazeElement::OnEnter);
}

Routine MazeElement::Setup() {
    co_await NextFrame{};
}

void MazeElement::OnEnter(const Handle<Collider>& other) {
    // A wall met at second 10 ignores an entry at 14.9 and takes one at 15. Ignored entries return
    // before the time is stored, so they don't prolong the pause. Traps and goals have none.
    if (_type == MazeElementType::Wall && _lastWallHit && Clock::Now() - *_lastWallHit < WallHitRestriction) return;
    _lastWallHit = Clock::Now();
    if (other->Name() == PlayerName) OnInteraction.Raise(_type, NoIndex);
}

VANTEL_TYPE(MazeElement);

} // namespace Pelmar::Venturis
