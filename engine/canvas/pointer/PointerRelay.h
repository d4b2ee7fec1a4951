#pragma once

#include "engine/canvas/pointer/PointerHandlers.h"
#include "engine/scene/Component.h"

namespace Vantel {

/// Turns the presses on its object into events that a scene can bind.
class PressRelay final : public Component, public IPressHandler {
public:
    static void Describe(Type<PressRelay>& type);

    Event<PointerEvent> OnPress;
    Event<PointerEvent> OnRelease;
    Event<PointerEvent> OnClick;

private:
    void HandlePress(const PointerEvent& pointer) override { OnPress.Raise(pointer); }
    void HandleRelease(const PointerEvent& pointer) override { OnRelease.Raise(pointer); }
    void HandleClick(const PointerEvent& pointer) override { OnClick.Raise(pointer); }
};

/// The same for drags, which then no longer reach the objects above.
class DragRelay final : public Component, public IDragHandler {
public:
    static void Describe(Type<DragRelay>& type);

    Event<PointerEvent> OnDragBegin;
    Event<PointerEvent> OnDrag;
    Event<PointerEvent> OnDragEnd;

private:
    void HandleDragBegin(const PointerEvent& pointer) override { OnDragBegin.Raise(pointer); }
    void HandleDrag(const PointerEvent& pointer) override { OnDrag.Raise(pointer); }
    void HandleDragEnd(const PointerEvent& pointer) override { OnDragEnd.Raise(pointer); }
};

} // namespace Vantel
