#pragma once

#include "engine/scene/Component.h"
#include "venturis/games/tracer/ITracerInteractable.h"

namespace Vantel {
class Animator;
}

namespace Pelmar::Venturis {

/// The goal of one step, and an obstacle until then. Once it has been passed it reports nothing. The `Animator` beside
/// it is told "Index", "Active", "Success" and "Override".
class TracerNodeElement final : public Vantel::Component, public ITracerInteractable {
public:
    static void Describe(Vantel::Type<TracerNodeElement>& type);

    bool CanInteract() const { return _gameStep == _activeStep || _activeStep == EveryStep; }

    void SetGameStep(int gameStep) override;
    /// Ends once the node and its animator are active.
    Vantel::Routine Setup(Callback onInteraction, int gameStep) override;
    void Cleanup() override;

private:
    void OnTouched() override;
    Vantel::Routine Overriding();

    int _activeStep = EveryStep;
    bool _successOverride = false; ///< For a clip to light the node, whatever the step.
    int _gameStep = 0;
    Vantel::Handle<Vantel::Animator> _animator;
    Callback _onInteraction;
    Vantel::RoutineHandle _overriding;
};

} // namespace Pelmar::Venturis
