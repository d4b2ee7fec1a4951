#pragma once

#include "engine/canvas/pointer/PointerEvent.h"

// A component hears of the pointer by implementing any of these, while it is enabled. The order is: enter, press,
// drag begin (past a threshold), drag, release, click, drag end, exit. A finger leaves when it is lifted.

namespace Vantel {

/// A press goes to the nearest object that has a handler, on or above the graphic that was hit.
class IPressHandler {
public:
    virtual ~IPressHandler() = default;

    virtual void HandlePress(const PointerEvent&) {}
    /// Follows every press, wherever the pointer is by then.
    virtual void HandleRelease(const PointerEvent&) {}
    /// Follows a release over the pressed object, unless an object above it has taken the gesture as a drag.
    virtual void HandleClick(const PointerEvent&) {}

    /// While any handler of an object says no, presses stop there and nobody hears of them.
    virtual bool AcceptsPress() const { return true; }
};

/// A drag goes to the nearest object that has a handler, on or above the graphic that was pressed.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;

    virtual void HandleDragBegin(const PointerEvent&) {}
    /// In every frame in which the pointer moved.
    virtual void HandleDrag(const PointerEvent&) {}
    virtual void HandleDragEnd(const PointerEvent&) {}
};

/// The pointer is over the graphic that it hits and over all the objects above that one.
class IHoverHandler {
public:
    virtual ~IHoverHandler() = default;

    virtual void HandleEnter(const PointerEvent&) {}
    virtual void HandleExit(const PointerEvent&) {}
};

} // namespace Vantel
