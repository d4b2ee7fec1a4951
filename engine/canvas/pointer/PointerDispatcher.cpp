/*
 * Turns the touches of one finger into calls to the handlers under it. Each step updates the
 * shared event first and then hovers, presses, moves and releases, in this order. Press picks the
 * targets that Move and Release go on using, wherever the finger is by then. Release resets the
 * whole object, which frees it for the next finger.
 */
#include "engine/canvas/pointer/PointerDispatcher.h"

#include <algorithm>
#include <utility>

#include "engine/canvas/pointer/HandlerSearch.h"
#include "engine/input/Input.h"
#include "engine/runtime/Fault.h"

namespace Vantel {
namespace {

// Who hears of the event is settled before the first call, so a handler that one of them disables
// is still told.
template <class Handler>
void Send(const Handle<SceneObject>& object, void (Handler::*handle)(const PointerEvent&), const PointerEvent& event) {
    for (const Handle<Handler>& handler : HandlersOn<Handler>(object)) {
        Contain([&] { (*handler.*handle)(event); });
    }
}

} // namespace

void PointerDispatcher::Step() {
    const Touch* touch = FollowedTouch();
    if (!touch) return;
    // A new finger has no last position. The difference to the reset one would look like a long
    // move.
    _event.Delta = touch->phase == TouchPhase::Began ? Vec2{0} : touch->position - _event.Position;
    _event.Position = touch->position;

    const Canvases::Hit hit = Canvases::HitTest(touch->position);
    Hover(hit.interactable ? hit.object : nullptr);
    if (touch->phase == TouchPhase::Began) Press(hit);
    if (_event.Delta != Vec2{0}) Move();
    if (touch->phase == TouchPhase::Canceled) Hover({});
    // A cancelled touch passes an empty hit, not what lies under the finger, so that it doesn't
    // count as a click there.
    if (!touch->IsDown()) Release(touch->phase == TouchPhase::Ended ? hit : Canvases::Hit{});
}

const Touch* PointerDispatcher::FollowedTouch() {
    for (const Touch& touch : Input::Touches()) {
        // Only a touch that begins is taken up, so a finger that was ignored so far isn't picked
        // up half way.
        if (!_finger && touch.phase == TouchPhase::Began) _finger = touch.finger;
        if (_finger == touch.finger) return &touch;
    }
    return nullptr;
}

// Tells only the objects in which the old and new chains differ. From one button to its neighbour
// in a panel, the first hears exit and the second enter, but the panel nothing.
void PointerDispatcher::Hover(const Handle<SceneObject>& object) {
    std::vector<Handle<SceneObject>> chain;
    for (SceneObject* link = object.Get(); link; link = link->ParentObject().Get()) chain.emplace_back(link);
    const std::vector<Handle<SceneObject>> before = std::exchange(_hovered, chain);
    for (const Handle<SceneObject>& link : before) {
        if (std::ranges::count(chain, link) == 0) Send(link, &IHoverHandler::HandleExit, _event);
    }
    for (const Handle<SceneObject>& link : chain) {
        if (std::ranges::count(before, link) == 0) Send(link, &IHoverHandler::HandleEnter, _event);
    }
}

void PointerDispatcher::Press(const Canvases::Hit& hit) {
    _pressPosition = _event.Position;
    _event.PressCanvas = hit.canvas;
    _pressed = hit.PressTarget();
    _dragTarget = hit.interactable ? NearestWithHandler<IDragHandler>(hit.object) : nullptr;
    Send(_pressed, &IPressHandler::HandlePress, _event);
}

void PointerDispatcher::Move() {
    // Measured from the press and not from the last frame, so slow moves add up: two of 6 pixels
    // in one direction make 12 and begin a drag.
    if (!_dragging && _dragTarget && glm::distance(_event.Position, _pressPosition) > DragThreshold) {
        _dragging = true;
        Send(_dragTarget, &IDragHandler::HandleDragBegin, _event);
    }
    if (_dragging) Send(_dragTarget, &IDragHandler::HandleDrag, _event);
}

void PointerDispatcher::Release(const Canvases::Hit& hit) {
    // Settled before the handlers run, as they may change the objects. A drag rules out the click
    // only if its target is another object than the pressed one.
    const bool clicked = hit.PressTarget() == _pressed && (!_dragging || _dragTarget == _pressed);
    Send(_pressed, &IPressHandler::HandleRelease, _event);
    if (clicked) Send(_pressed, &IPressHandler::HandleClick, _event);
    if (_dragging) Send(_dragTarget, &IDragHandler::HandleDragEnd, _event);
    // Must come before the reset, which forgets who was hovered and would leave them without an
    // exit.
    Hover({});
    *this = {};
}

} // namespace Vantel
