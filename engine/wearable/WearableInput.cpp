/*
 * Passes each press reported by `WearableControl` on to the component's own event, but only while
 * enabled: the handler is added and removed under `this`.
 */
#include "engine/wearable/WearableInput.h"

#include "engine/reflect/Type.h"
#include "engine/wearable/WearableControl.h"

namespace Vantel {

void WearableInput::Describe(Type<WearableInput>& type) {
    type.Event("OnInput", &WearableInput::OnInput);
}
VANTEL_TYPE(WearableInput);

void WearableInput::OnEnable() {
    WearableControl::Get().OnInput.Add(this, [this] { OnInput.Raise(); });
}

void WearableInput::OnDisable() {
    WearableControl::Get().OnInput.Remove(this);
}

} // namespace Vantel
