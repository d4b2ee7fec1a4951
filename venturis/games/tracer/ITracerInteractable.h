#pragma once

#include <functional>

#include "engine/canvas/pointer/PointerHandlers.h"
#include "engine/routine/Routine.h"

namespace Pelmar::Venturis {

enum class Interactable { Goal, Obstacle };

/// A piece of a tracer phase that reports the finger: when it comes down on the piece, and when it slides onto it.
class ITracerInteractable : public Vantel::IPressHandler, public Vantel::IHoverHandler {
public:
    using Callback = std::function<void(Interactable)>;

    /// As an active step, it stands for all of them.
    static constexpr int EveryStep = -1;

    virtual void SetGameStep(int gameStep) = 0;
    virtual Vantel::Routine Setup(Callback onInteraction, int gameStep) = 0;
    /// It reports nothing afterwards.
    virtual void Cleanup() = 0;

private:
    void HandlePress(const Vantel::PointerEvent&) final { HandleContact(); }
    void HandleEnter(const Vantel::PointerEvent&) final { HandleContact(); }
    void HandleContact();

    /// A finger that is down has met the piece.
    virtual void OnTouched() = 0;
};

} // namespace Pelmar::Venturis
