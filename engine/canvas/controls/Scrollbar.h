#pragma once

#include "engine/canvas/controls/Control.h"

namespace Vantel {

/// A handle that slides along its parent, from 0 at the left or bottom to 1. It moves with the point at which it was
/// taken; a press beside it brings its middle there.
class Scrollbar final : public Control, public IDragHandler {
public:
    static void Describe(Type<Scrollbar>& type);

    float Value() const { return _value; }
    /// Clamps, stores, and raises `OnValueChanged` only on a change.
    void SetValue(float value);

    Event<float> OnValueChanged;

private:
    void OnCreate() override { ShowValue(); }
    void HandlePress(const PointerEvent& pointer) override;
    void HandleDrag(const PointerEvent& pointer) override;
    int SlideAxis() const { return _vertical ? 1 : 0; }
    float HandleStart() const { return _value * (1 - _handleSize); }
    void ShowValue();

    float _value = 0;
    float _handleSize = 0.2f; ///< This and the grip are shares of the track.
    float _grip = 0;
    bool _vertical = false;
    Handle<RectTransform> _handle;
};

} // namespace Vantel
