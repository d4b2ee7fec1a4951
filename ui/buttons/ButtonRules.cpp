/*
 * A coroutine that switches a button's pictures and texts off, waits one frame and switches them
 * on again.
 */
#include "ui/buttons/ButtonRules.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/routine/Wait.h"

using namespace Vantel;

namespace Pelmar::Common {

Routine ButtonRules::HidingForAFrame(Handle<Component> button) {
    std::vector<Handle<Graphic>> graphics = button->Object().GetComponentsInChildren<Graphic>();
    // Other graphics, such as a PelmarRayCatcher, are left alone and keep their state.
    std::erase_if(graphics, [](const Handle<Graphic>& graphic) { return !graphic.As<Image>() && !graphic.As<Text>(); });

    for (const Handle<Graphic>& graphic : graphics) graphic->SetEnabled(false);
    co_await NextFrame{};
    for (const Handle<Graphic>& graphic : graphics) {
        // A graphic may have been destroyed during the frame.
        if (graphic) graphic->SetEnabled(true);
    }
}

} // namespace Pelmar::Common
