/*
 * Reports a touch as an obstacle while its step is the current one or it stands for all steps.
 */
#include "venturis/games/tracer/TracerObstacleElement.h"

#include "engine/reflect/Type.h"

using namespace Vantel;

namespace Pelmar::Venturis {

void TracerObstacleElement::Describe(Type<TracerObstacleElement>& type) {
    type.Field("_activeStep", &TracerObstacleElement::_activeStep);
}

Routine TracerObstacleElement::Setup(Callback onInteraction, int gameStep) {
    _onInteraction = std::move(onInteraction);
    _gameStep = gameStep;
    // There is no animator to wait for, so this ends at once.
    co_return;
}

void TracerObstacleElement::OnTouched() {
    // Calls a copy, so that a handler that leads to Cleanup does not empty the function while it
    // runs.
    if (const Callback report = _onInteraction; report && CanInteract()) report(Interactable::Obstacle);
}

VANTEL_TYPE(TracerObstacleElement);

} // namespace Pelmar::Venturis
