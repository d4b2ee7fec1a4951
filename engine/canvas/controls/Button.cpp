/*
 * Registers a control that adds a click event to the press behaviour.
 */
#include "engine/canvas/controls/Button.h"

#include "engine/reflect/Type.h"

namespace Vantel {

void Button::Describe(Type<Button>& type) {
    type.Base<Control>();
    type.Event("OnClick", &Button::OnClick);
}
VANTEL_TYPE(Button);

} // namespace Vantel
