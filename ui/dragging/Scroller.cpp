/*
 * Moves content by drag and then by its remaining speed, and fits scroll thumbs to it. A derived
 * class supplies the axis, the measuring and Slide, through which both dragging and coasting pass.
 * While the dragging flag is set, OnStep keeps its hands off; the speed gathered by HandleDrag is
 * what it starts from afterwards. Buttons below the scroller forward their drags to it, so their
 * links must be undone before they are made again.
 */
#include "ui/dragging/Scroller.h"

#include "engine/canvas/Canvases.h"
#include "engine/math/Math.h"
#include "engine/reflect/Type.h"
#include "engine/routine/Wait.h"
#include "engine/runtime/Clock.h"
#include "ui/buttons/PelmarButton.h"
#include "ui/dragging/DragPhysics.h"
#include "ui/motion/RungeKutta4.h"
#include "ui/twins/PelmarButton.h"
#include "ui/twins/PelmarScroller.h"

using namespace Vantel;

namespace Pelmar::Common {

namespace {

// The slowdown per unit of speed: a speed of 800 coasts about 800 / 8 = 100 units in all.
constexpr float Friction = 8;
/// Coasting ends when it falls below this many units a frame.
constexpr float LeastStep = 0.01f;
constexpr float LeastGlide = 1;

void SetCoordinate(RectTransform& rect, int axis, float value) {
    Vec2 position = rect.AnchoredPosition();
    position[axis] = value;
    rect.SetAnchoredPosition(position);
}

} // namespace

template <class Copy, class Base>
void Scroller<Copy, Base>::Describe(Type<Scroller>& type) {
    type.Field("ScrollContent", &Scroller::ScrollContent);
    type.Event("Evt_ScrollerMoved", &Scroller::Evt_ScrollerMoved);
    type.Operation("Restart", &Scroller::Restart);
    type.Operation("BuildButtonDragReferences", &Scroller::BuildButtonDragReferences);
}

template <class Copy, class Base>
void Scroller<Copy, Base>::Restart() {
    _dragging = false;
    _dragVel = 0;
    if (ScrollContent) Measure();
    // An empty list counts as built and is not searched for again, but one that
    // DestroyButtonDragReferences dropped is.
    if (!_childButtons) BuildButtonDragReferences();
}

template <class Copy, class Base>
void Scroller<Copy, Base>::BuildButtonDragReferences() {
    // Without this, a button that is already linked would be linked a second time. It also ends a
    // drag in progress.
    DestroyButtonDragReferences();
    _childButtons = this->Object().template GetComponentsInChildren<Button>(Inactive::Include);
    for (const Handle<Button>& button : *_childButtons) WidgetKit<Copy>::ForwardDrags(*button, this);
}

template <class Copy, class Base>
void Scroller<Copy, Base>::DestroyButtonDragReferences() {
    if (!_childButtons) return;
    for (const Handle<Button>& button : *_childButtons) {
        if (button) WidgetKit<Copy>::StopForwardingDrags(*button, *this);
    }
    _childButtons.reset();
    _dragging = false; // the end of a forwarded drag would never arrive
}

template <class Copy, class Base>
void Scroller<Copy, Base>::HandleDrag(const Vantel::PointerEvent& pointer) {
    const auto movement = DragPhysics::MovementAlong(ScrollAxis(), pointer.WorldDelta(), pointer.Button);
    if (!movement || !ScrollContent || !this->IsActiveAndEnabled()) return;
    Slide(*movement);
    // Follows the movement asked for, whatever Slide made of it at the limits.
    DragPhysics::TrackVelocity(_dragVel, *movement);
}

template <class Copy, class Base>
void Scroller<Copy, Base>::OnEnable() {
    Base::OnEnable();
    Restart();
}

template <class Copy, class Base>
void Scroller<Copy, Base>::OnStart() {
    Canvases::LayOut();
    if (ScrollContent) Measure();
}

template <class Copy, class Base>
void Scroller<Copy, Base>::OnStep() {
    if (_dragging || !ScrollContent) return;
    // Starts from 0 in every frame, so that the integrated position is this frame's movement
    // alone.
    float step = 0;
    Utils::RungeKutta4::Integrate(step, _dragVel, Clock::FrameTime(), [](float, float v) { return -Friction * v; });
    // Stops only in the frame that crosses the limit: a step of 0.011 followed by 0.0096 ends the
    // coasting, while one of 0.0096 after rest does not.
    if (std::abs(step) < LeastStep && std::abs(_prevDelta) > LeastStep) step = _dragVel = 0;
    _prevDelta = step;
    Slide(step);
}

template <class Copy, class Base>
float Scroller<Copy, Base>::Overhang(int axis) const {
    return ScrollContent->Size()[axis] - this->GetRect().Size()[axis];
}

template <class Copy, class Base>
void Scroller<Copy, Base>::SetContentLength(int axis, float length) {
    // Keeps the length above zero, because FitThumb divides by it.
    ScrollContent->SetLength(axis, length > 0 ? length : 1);
}

template <class Copy, class Base>
void Scroller<Copy, Base>::PlaceContent(int axis, float position) {
    SetCoordinate(*ScrollContent, axis, position);
}

template <class Copy, class Base>
void Scroller<Copy, Base>::Report(Vec2 position) {
    // The new position is stored before the event is raised, so a listener that causes the same
    // report again does not loop.
    if (std::exchange(_lastPos, position) != position) Evt_ScrollerMoved.Raise(position);
}

template <class Copy, class Base>
float Scroller<Copy, Base>::FitThumb(RectTransform& thumb, int axis) {
    const float view = this->GetRect().Size()[axis];
    const float content = ScrollContent->Size()[axis];
    if (view <= 0 || content <= 0) return 1;
    // A view of 200 on content of 800 gives a thumb of 50 and a share of 0.25. The share is taken
    // from the rounded length, so that it matches the thumb as drawn.
    const float length = std::nearbyint(view / content * view);
    thumb.SetLength(axis, length);
    return length / view;
}

template <class Copy, class Base>
void Scroller<Copy, Base>::PlaceThumb(RectTransform& thumb, int axis, float position, float share) {
    // The thumb runs against the content: with a share of 0.25, content at -300 puts it at 75.
    SetCoordinate(thumb, axis, std::nearbyint(-position * share));
}

template <class Copy, class Base>
Routine Scroller<Copy, Base>::Gliding(float duration, float target, float pos, std::function<void(float)> setter,
                                      bool yieldsToDrag) {
    if (std::abs(target - pos) <= LeastGlide) co_return;
    // The setter is held by value, as the routine outlives the call. Time past the duration is
    // clamped by smoothstep, and a duration of 0 skips the loop and jumps to the target.
    for (float time = 0; time < duration;) {
        co_await NextFrame{};
        // A drag ends the glide where it is, without the final jump to the target.
        if (yieldsToDrag && _dragging) co_return;
        time += Clock::FrameTime();
        setter(Lerp(pos, target, glm::smoothstep(0.0f, duration, time)));
    }
    setter(target);
}

template class Scroller<HostCopy, UI::PelmarEventReporter>;
template class Scroller<Venturis::VenturisCopy, Venturis::DragReceiver>;

} // namespace Pelmar::Common
