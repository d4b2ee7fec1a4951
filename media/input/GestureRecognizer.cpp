/*
 * Follows the touches in each step and raises an event when a swipe ends. The start of a touch
 * stores its place and time, moves record the distance for IsSwiping, and the end decides whether
 * Report is called to choose a direction.
 */
#include "media/input/GestureRecognizer.h"

#include "engine/reflect/Type.h"
#include "engine/runtime/Clock.h"
#include "media/twins/GestureRecognizer.h"

using namespace Vantel;

namespace Pelmar::Common {

void GestureRecognizer::Describe(Type<GestureRecognizer>& type) {
    type.Field("CatchSwipeDown", &GestureRecognizer::CatchSwipeDown);
    type.Field("CatchSwipeLeft", &GestureRecognizer::CatchSwipeLeft);
    type.Field("CatchSwipeRight", &GestureRecognizer::CatchSwipeRight);
    type.Field("CatchSwipeUp", &GestureRecognizer::CatchSwipeUp);
    type.Event("Evt_SwipedDown", &GestureRecognizer::Evt_SwipedDown);
    type.Event("Evt_SwipedLeft", &GestureRecognizer::Evt_SwipedLeft);
    type.Event("Evt_SwipedRight", &GestureRecognizer::Evt_SwipedRight);
    type.Event("Evt_SwipedUp", &GestureRecognizer::Evt_SwipedUp);
}
VANTEL_TYPE(Utils::GestureRecognizer);
VANTEL_TYPE(Venturis::GestureRecognizer);

void GestureRecognizer::OnStep() {
    for (const Touch& touch : Input::Touches()) Follow(touch);
}

void GestureRecognizer::Follow(const Touch& touch) {
    const Vec2 travel = touch.position - _swipeStartPos;
    // False after AbortSwipe or once half a second has passed; moves and the end then count for
    // nothing until another touch begins.
    const bool inTime = _swiping && Clock::Now() - _swipeStartTime < MaxSwipeDuration;
    switch (touch.phase) {
        case TouchPhase::Began:
            _swiping = true;
            _swipeStartTime = Clock::Now();
            _swipeStartPos = touch.position;
            _lastSwipeMagnitude = 0;
            break;
        case TouchPhase::Moved:
            // Keeps the greatest distance. A finger that goes 60 pixels out and back to 20 still
            // counts as swiping, but raises no event if it ends there.
            if (inTime) _lastSwipeMagnitude = std::max(_lastSwipeMagnitude, glm::length(travel));
            break;
        case TouchPhase::Ended:
            if (inTime && glm::length(travel) > MinSwipeDist) Report(travel);
            // This is what makes IsSwiping false, since the flag stays set.
            _lastSwipeMagnitude = 0;
            break;
        case TouchPhase::Canceled: AbortSwipe(); break;
        case TouchPhase::Stationary: break;
    }
}

void GestureRecognizer::Report(Vec2 travel) {
    // A travel of (60, -80) is vertical, as 80 exceeds 60, and its negative y makes it a swipe
    // down.
    if (std::abs(travel.x) > std::abs(travel.y)) {
        if (travel.x > 0 && CatchSwipeRight) Evt_SwipedRight.Raise();
        if (travel.x < 0 && CatchSwipeLeft) Evt_SwipedLeft.Raise();
    } else {
        if (travel.y > 0 && CatchSwipeUp) Evt_SwipedUp.Raise();
        if (travel.y < 0 && CatchSwipeDown) Evt_SwipedDown.Raise();
    }
}

} // namespace Pelmar::Common
