/*
 * Maps a pointer's share of the track to a value and the value back to the handle's span. A press
 * records where on the handle it landed, and each drag subtracts that grip, so the handle does not
 * jump.
 */
#include "engine/canvas/controls/Scrollbar.h"

#include "engine/canvas/controls/Track.h"
#include "engine/reflect/Type.h"

namespace Vantel {

void Scrollbar::Describe(Type<Scrollbar>& type) {
    type.Base<Control>();
    type.Field("value", &Scrollbar::_value);
    type.Field("handleSize", &Scrollbar::_handleSize);
    type.Field("vertical", &Scrollbar::_vertical);
    type.Field("handle", &Scrollbar::_handle);
    type.Event("OnValueChanged", &Scrollbar::OnValueChanged);
    type.Operation("SetValue", &Scrollbar::SetValue);
}
VANTEL_TYPE(Scrollbar);

void Scrollbar::SetValue(float value) {
    value = Clamp01(value);
    if (value == _value || std::isnan(value)) return;
    _value = value;
    ShowValue();
    OnValueChanged.Raise(value);
}

void Scrollbar::HandlePress(const PointerEvent& pointer) {
    Control::HandlePress(pointer);
    // With a size of 0.2 and a value of 0.5 the handle starts at 0.4. A press at 0.45 grips it at
    // 0.05; one at 0.9 misses, so the grip becomes 0.1 and the value 1.
    _grip = Track::ShareAt(pointer.Position, SlideAxis(), _handle, GetRect()).value_or(0) - HandleStart();
    if (_grip >= 0 && _grip <= _handleSize) return;
    _grip = _handleSize / 2;
    HandleDrag(pointer);
}

void Scrollbar::HandleDrag(const PointerEvent& pointer) {
    const auto share = Track::ShareAt(pointer.Position, SlideAxis(), _handle, GetRect());
    // A handle as long as the track has no room to slide, and would divide by zero.
    if (share && Interactable() && _handleSize < 1) SetValue((*share - _grip) / (1 - _handleSize));
}

void Scrollbar::ShowValue() {
    Track::Span(_handle, SlideAxis(), HandleStart(), HandleStart() + _handleSize);
}

} // namespace Vantel
