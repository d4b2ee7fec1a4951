/*
 * Turns pointer callbacks into events that other objects can listen to. The ray catcher beneath
 * makes the rectangle take the pointer although nothing is drawn, and three handler interfaces
 * bring in presses, drags and hovers, which are passed on here without conditions. A subclass that
 * overrides a handler must raise the event itself, as PelmarButton does after its own tests.
 */
#pragma once

#include "engine/canvas/pointer/PointerHandlers.h"
#include "engine/scene/Event.h"
#include "ui/buttons/PelmarRayCatcher.h"

namespace Pelmar::UI {

/// An invisible area that raises an event for everything that the pointer does on it.
class PelmarEventReporter : public PelmarRayCatcher,
                            public Vantel::IPressHandler,
                            public Vantel::IDragHandler,
                            public Vantel::IHoverHandler {
public:
    using PointerEvent = Vantel::Event<Vantel::PointerEvent>;

    static void Describe(Vantel::Type<PelmarEventReporter>& type);

    void HandleDragBegin(const Vantel::PointerEvent& pointer) override { OnDragBegin.Raise(pointer); }
    void HandleDrag(const Vantel::PointerEvent& pointer) override { OnDragging.Raise(pointer); }
    void HandleDragEnd(const Vantel::PointerEvent& pointer) override { OnDragEnd.Raise(pointer); }
    void HandlePress(const Vantel::PointerEvent& pointer) override { OnDown.Raise(pointer); }
    void HandleEnter(const Vantel::PointerEvent& pointer) override { OnHoverEnter.Raise(pointer); }
    void HandleExit(const Vantel::PointerEvent& pointer) override { OnHoverExit.Raise(pointer); }
    void HandleRelease(const Vantel::PointerEvent& pointer) override { OnUp.Raise(pointer); }

    // Here it follows every release that is delivered, dragged or not; PelmarButton narrows it to
    // a click.
    PointerEvent OnUp;
    PointerEvent OnDown;
    PointerEvent OnDragBegin;
    PointerEvent OnDragging;
    PointerEvent OnDragEnd;
    PointerEvent OnHoverEnter;
    PointerEvent OnHoverExit;
};

} // namespace Pelmar::UI
