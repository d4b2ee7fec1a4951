/*
 * Keeps an on/off state and shows or hides its mark to match.
 */
#include "engine/canvas/controls/Toggle.h"

#include <utility>

#include "engine/reflect/Type.h"

namespace Vantel {

void Toggle::Describe(Type<Toggle>& type) {
    type.Base<Control>();
    type.Field("isOn", &Toggle::_on);
    type.Field("mark", &Toggle::_mark);
    type.Event("OnValueChanged", &Toggle::OnValueChanged);
    type.Operation("SetOn", &Toggle::SetOn);
}
VANTEL_TYPE(Toggle);

void Toggle::SetOn(bool on) {
    // The new state is stored before the comparison, so a listener that sets the same value again
    // ends here.
    if (std::exchange(_on, on) == on) return;
    ShowMark();
    OnValueChanged.Raise(on);
}

void Toggle::ShowMark() {
    if (_mark) _mark->SetActive(_on);
}

} // namespace Vantel
