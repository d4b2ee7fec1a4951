/*
 * Passes a press or a hover on to OnTouched only while the pointer is held or exactly one touch is
 * down.
 */
#include "venturis/games/tracer/ITracerInteractable.h"

#include <algorithm>

#include "engine/input/Input.h"

using namespace Vantel;

namespace Pelmar::Venturis {

void ITracerInteractable::HandleContact() {
    if (Input::PointerHeld() || std::ranges::count_if(Input::Touches(), &Touch::IsDown) == 1) OnTouched();
}

} // namespace Pelmar::Venturis
