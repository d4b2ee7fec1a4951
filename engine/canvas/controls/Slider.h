#pragma once

#include "engine/canvas/controls/Control.h"

namespace Vantel {

/// Picks a number between two bounds, from left to right. It drives the horizontal anchors of its fill and its handle,
/// and the pointer is measured against the handle's parent.
class Slider final : public Control, public IDragHandler {
public:
    static void Describe(Type<Slider>& type);

    float Value() const { return _value; }
    /// Clamps, stores, and raises `OnValueChanged` only on a change.
    void SetValue(float value);

    Event<float> OnValueChanged;

private:
    void OnCreate() override { ShowValue(); }
    void HandlePress(const PointerEvent& pointer) override;
    void HandleDrag(const PointerEvent& pointer) override;
    void ShowValue();

    float _value = 0;
    float _min = 0;
    float _max = 1;
    Handle<RectTransform> _fill;
    Handle<RectTransform> _handle;
};

} // namespace Vantel
