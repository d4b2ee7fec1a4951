#pragma once

#include "engine/canvas/pointer/PointerEvent.h"
#include "engine/scene/Event.h"
#include "ui/PelmarUIAsset.h"

namespace Vantel {
class Scrollbar;
}

namespace Pelmar::UI {

/// A pad that picks two values from 0 to 1, which two scroll bars hold. Its marker goes half of the way that is left in
/// every frame, and `OnValueChanged` follows the marker. The scene binds the pad's and the bars' events to it.
class PelmarTouchArea final : public PelmarUIAsset {
public:
    using ValueChangedEvent = Vantel::Event<Vantel::Vec2>;

    static void Describe(Vantel::Type<PelmarTouchArea>& type);

    Vantel::Vec2 Value() const;
    /// Raises nothing, and leaves the marker where it is.
    void ResetValues(float x, float y);

    /// Between the world and the values; both clamp.
    Vantel::Vec2 ConvertToRelativeVal(Vantel::Vec2 worldPosition) const;
    Vantel::Vec2 ConvertToTargetPos(float relativePosX, float relativePosY) const;

    void Evt_OnTouch(const Vantel::PointerEvent& pointer);
    void Evt_OnDrag(const Vantel::PointerEvent& pointer);
    void Evt_HorizontalValueChanged(float value);
    void Evt_VerticalValueChanged(float value);

    ValueChangedEvent OnValueChanged;

private:
    void OnStep() override;

    void Prepare();
    void SetScrollbars(Vantel::Vec2 value);

    Vantel::Handle<Vantel::Scrollbar> _horizontalScrollbar;
    Vantel::Handle<Vantel::Scrollbar> _verticalScrollbar;
    Vantel::Handle<Vantel::RectTransform> _indicator;
    Vantel::Handle<Vantel::RectTransform> _touchArea;
    Vantel::Vec2 _targetValue; ///< This and the next are in the world.
    Vantel::Vec2 _smoothedValue;
    bool _prepared = false;
};

} // namespace Pelmar::UI
