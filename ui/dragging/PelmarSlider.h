#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "ui/WidgetKit.h"

namespace Vantel {
class ClipPlayer;
}

namespace Pelmar::Common {

/// A switch that a tap flips, and so does a slide all the way to the other end. Its state is true while the knob
/// belongs at the start. Its look is the first second of the clip in the `ClipPlayer` beside it, from start to far end.
template <class Copy>
class ToggleSlider : public Vantel::Component, public Vantel::IPressHandler, public Vantel::IDragHandler {
public:
    using ToggledEvent = Vantel::Event<bool>;
    using Sound = typename WidgetKit<Copy>::Sound;

    static void Describe(Vantel::Type<ToggleSlider>& type);

    void Toggle();
    /// Puts the knob there at once. It is silent, but raises `OnToggle` even when nothing changes.
    void SetValue(bool val);

    void Check() const override;

    ToggledEvent OnToggle;
    Sound SFX_ToggleFalse{};
    Sound SFX_ToggleTrue{};
    int SlideDistance = 0; ///< In world units.
    bool Vertical = false; ///< The start is then the top.

private:
    void OnCreate() override;
    void OnStep() override;
    void OnDisable() override { _dragging = false; }

    void HandleDragBegin(const Vantel::PointerEvent&) override { _dragging = true; }
    void HandleDrag(const Vantel::PointerEvent& pointer) override;
    void HandleDragEnd(const Vantel::PointerEvent&) override;
    void HandleRelease(const Vantel::PointerEvent&) override;

    float RestingPlace() const { return _anchorSliderToStart ? 0 : static_cast<float>(SlideDistance); }

    Vantel::Handle<Vantel::ClipPlayer> _player;
    bool _anchorSliderToStart = true;
    bool _dragging = false;
    float _dragPos = 0;
    float _dragVel = 0;
    float _lastSampledTime = 0;
};

} // namespace Pelmar::Common

namespace Pelmar::UI {

class PelmarSlider final : public Common::ToggleSlider<HostCopy> {};

} // namespace Pelmar::UI
