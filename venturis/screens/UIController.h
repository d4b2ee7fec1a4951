#pragma once

#include <functional>

#include "engine/canvas/CanvasGroup.h"
#include "engine/scene/Component.h"

namespace Pelmar::Venturis {

/// A screen. The flow enables its object, fades its `CanvasGroup` in and out, and disables it, any number of times.
class UIController : public Vantel::Component {
public:
    /// The packer refuses a screen without a `CanvasGroup`.
    void Check() const override;

protected:
    /// Runs on each enabling.
    virtual void Setup() = 0;
    /// Runs once the screen has faded in: at the earliest a frame after `Setup`, and never if it is disabled first.
    virtual void OnVisible() = 0;
    /// Runs on each disabling, and so also when the scene is unloaded and the services may be gone.
    virtual void Cleanup() = 0;

    /// Wraps the callback of a load or a capture, so that it is dropped once this visit to the screen has ended.
    template <class Function>
    auto DuringVisit(Function function) {
        return WhileAlive([this, visit = _visit, function = std::move(function)](const auto&... arguments) {
            if (visit == _visit) function(arguments...);
        });
    }

private:
    void OnCreate() final { _canvasGroup = GetComponent<Vantel::CanvasGroup>(); }
    void OnEnable() final;
    void OnDisable() final;

    Vantel::Routine WaitForAlpha(float target, std::function<void()> callback);

    Vantel::Handle<Vantel::CanvasGroup> _canvasGroup;
    Vantel::RoutineHandle _waitingForAlpha;
    int _visit = 0; ///< Moves on with each disabling.
};

} // namespace Pelmar::Venturis
