/*
 * Registers the relays' events by name, so that scenes can bind them; the handlers in the header
 * raise them with the pointer event they receive.
 */
#include "engine/canvas/pointer/PointerRelay.h"

#include "engine/reflect/Type.h"

namespace Vantel {

void PressRelay::Describe(Type<PressRelay>& type) {
    type.Event("OnPress", &PressRelay::OnPress);
    type.Event("OnRelease", &PressRelay::OnRelease);
    type.Event("OnClick", &PressRelay::OnClick);
}
VANTEL_TYPE(PressRelay);

void DragRelay::Describe(Type<DragRelay>& type) {
    type.Event("OnDragBegin", &DragRelay::OnDragBegin);
    type.Event("OnDrag", &DragRelay::OnDrag);
    type.Event("OnDragEnd", &DragRelay::OnDragEnd);
}
VANTEL_TYPE(DragRelay);

} // namespace Vantel
