#pragma once

#include "engine/scene/Component.h"
#include "venturis/games/tracer/ITracerInteractable.h"

namespace Pelmar::Venturis {

/// A graphic that the finger must keep off, at one step or at all of them.
class TracerObstacleElement final : public Vantel::Component, public ITracerInteractable {
public:
    static void Describe(Vantel::Type<TracerObstacleElement>& type);

    bool CanInteract() const { return _activeStep == EveryStep || _activeStep == _gameStep; }

    int GameStep() const { return _gameStep; }
    void SetGameStep(int gameStep) override { _gameStep = gameStep; }
    Vantel::Routine Setup(Callback onInteraction, int gameStep) override;
    void Cleanup() override { _onInteraction = nullptr; }

private:
    void OnTouched() override;

    int _activeStep = EveryStep;
    int _gameStep = 0;
    Callback _onInteraction;
};

} // namespace Pelmar::Venturis
