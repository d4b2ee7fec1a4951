#pragma once

#include <vector>

#include "engine/canvas/Canvases.h"
#include "engine/canvas/pointer/PointerEvent.h"

namespace Vantel {

struct Touch;

/// Follows one finger at a time over the canvases and tells their handlers (PointerHandlers.h). A finger that comes
/// down while it follows another is ignored for as long as it stays.
class PointerDispatcher {
public:
    /// How far a finger moves, in pixels, before its press becomes a drag.
    static constexpr float DragThreshold = 10;

    void Step();

private:
    const Touch* FollowedTouch();
    void Hover(const Handle<SceneObject>& object);
    void Press(const Canvases::Hit& hit);
    void Move();
    void Release(const Canvases::Hit& hit);

    std::optional<int> _finger;
    PointerEvent _event;
    Vec2 _pressPosition;
    std::vector<Handle<SceneObject>> _hovered; ///< Innermost first.
    Handle<SceneObject> _pressed;
    Handle<SceneObject> _dragTarget;
    bool _dragging = false;
};

} // namespace Vantel
