/*
 * Turns the pointer's share of the track into a value between the bounds, and the value back into
 * a share that places fill and handle. A press acts as a first drag, so the value jumps to the
 * pointer at once.
 */
#include "engine/canvas/controls/Slider.h"

#include "engine/canvas/controls/Track.h"
#include "engine/reflect/Type.h"

namespace Vantel {

void Slider::Describe(Type<Slider>& type) {
    type.Base<Control>();
    type.Field("min", &Slider::_min);
    type.Field("max", &Slider::_max);
    type.Field("value", &Slider::_value);
    type.Field("fill", &Slider::_fill);
    type.Field("handle", &Slider::_handle);
    type.Event("OnValueChanged", &Slider::OnValueChanged);
    type.Operation("SetValue", &Slider::SetValue);
}
VANTEL_TYPE(Slider);

void Slider::SetValue(float value) {
    value = Clamp(value, _min, _max);
    // NaN equals nothing, itself included, so it needs its own test.
    if (value == _value || std::isnan(value)) return;
    _value = value;
    ShowValue();
    OnValueChanged.Raise(value);
}

void Slider::HandlePress(const PointerEvent& pointer) {
    Control::HandlePress(pointer);
    HandleDrag(pointer);
}

void Slider::HandleDrag(const PointerEvent& pointer) {
    if (!Interactable()) return;
    // With bounds of 10 and 30, a share of 0.25 sets 15.
    if (const auto share = Track::ShareAt(pointer.Position, 0, _handle, GetRect())) SetValue(Lerp(_min, _max, *share));
}

void Slider::ShowValue() {
    const float share = InverseLerp(_min, _max, _value);
    Track::Span(_fill, 0, 0, share);
    // Both ends are the same share, so the handle's width does not grow with the value.
    Track::Span(_handle, 0, share, share);
}

} // namespace Vantel
