/*
 * Compares its own step with that of the game to decide whether a touch is a goal, an obstacle or
 * nothing. Setup stores the callback and waits for the animator, SetGameStep keeps the animator's
 * flags up to date, and OnTouched reads them back.
 */
#include "venturis/games/tracer/TracerNodeElement.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/Type.h"

using namespace Vantel;

namespace Pelmar::Venturis {

void TracerNodeElement::Describe(Type<TracerNodeElement>& type) {
    type.Field("_activeStep", &TracerNodeElement::_activeStep);
    type.Field("_successOverride", &TracerNodeElement::_successOverride);
}

Routine TracerNodeElement::Setup(Callback onInteraction, int gameStep) {
    _onInteraction = std::move(onInteraction);
    _animator = GetComponent<Animator>();
    // The game sets up hidden nodes too, so the animator may not be active yet when this starts.
    co_await Until{[this] { return IsActiveAndEnabled() && _animator->IsActiveAndEnabled(); }};
    _animator->SetInt("Index", _activeStep);
    SetGameStep(gameStep);
    _overriding = StartRoutine(Overriding());
}

void TracerNodeElement::Cleanup() {
    _onInteraction = nullptr;
    _overriding.Stop();
}

void TracerNodeElement::SetGameStep(int gameStep) {
    _gameStep = gameStep;
    // A step can arrive before Setup has fetched the animator; it is kept all the same.
    if (!_animator) return;
    // A node of step 3 is neither at step 2, active at 3 and a success from 4 on.
    _animator->SetBool("Success", _activeStep < _gameStep);
    _animator->SetBool("Active", CanInteract());
}

void TracerNodeElement::OnTouched() {
    if (!_onInteraction || _animator->GetBool("Success")) return;
    // A copy, since the last goal of a phase cleans this node up.
    const Callback report = _onInteraction;
    report(CanInteract() ? Interactable::Goal : Interactable::Obstacle);
}

Routine TracerNodeElement::Overriding() {
    while (IsActiveAndEnabled()) {
        _animator->SetBool("Override", _successOverride);
        co_await NextFrame{};
    }
}

VANTEL_TYPE(TracerNodeElement);

} // namespace Pelmar::Venturis
