/*
 * Reports the player's first touch of a collectible and marks it as taken on the animator. The
 * colliders are listened to from `OnCreate`, but touches count only once `Setup` has found the
 * animator.
 */
#include "venturis/games/maze/MazeCollectibleElement.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/Type.h"

using namespace Vantel;

namespace Pelmar::Venturis {

void MazeCollectibleElement::Describe(Type<MazeCollectibleElement>& type) {
    type.Field("_index", &MazeCollectibleElement::_index);
}

void MazeCollectibleElement::OnCreate() {
    for (const auto& collider : Object().GetComponents<Collider>())
        collider->OnEnter.Add(this, &MazeCollectibleElement::OnEnter);
}

Routine MazeCollectibleElement::Setup() {
    _animator = GetComponent<Animator>();
    // `MazeGameSystem` awaits its elements one after another, so an inactive collectible holds up
    // the intro until it is activated.
    co_await Until{[this] { return IsActiveAndEnabled() && _animator->IsActiveAndEnabled(); }};
}

void MazeCollectibleElement::OnEnter(const Handle<Collider>& other) {
    // With several colliders on the object one pickup may enter more than once; the flag lets the
    // first through.
    if (!_animator || other->Name() != PlayerName || _animator->GetBool("Collected")) return;
    OnInteraction.Raise(MazeElementType::Collectible, _index);
    _animator->SetBool("Collected", true);
}

VANTEL_TYPE(MazeCollectibleElement);

} // namespace Pelmar::Venturis
