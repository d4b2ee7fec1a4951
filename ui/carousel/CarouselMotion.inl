#include "engine/animation/ClipPlayer.h"
#include "engine/canvas/Graphic.h"
#include "engine/math/Math.h"
#include "engine/runtime/Clock.h"
#include "ui/carousel/Carousel.h"
#include "ui/dragging/DragPhysics.h"
#include "ui/twins/WidgetKit.h"

using namespace Vantel;

namespace Pelmar::Common {

namespace {

constexpr float StiffnessPerPixel = 0.25f;
constexpr float DampingRatio = 2;

} // namespace

template <class Copy, class Base>
void Carousel<Copy, Base>::OnStep() {
    if (PageCount() < 2) return;
    if (!_dragging) DragPhysics::Settle(DragPos, DragVel, ChooseTarget(), Spacing() * StiffnessPerPixel, DampingRatio);
    DragPos = Limited(DragPos);
    SampleClip();
    AutoCycle();
    if (PageCount() > 0) UpdateFrontElement();
    UpdateIndicators();
}

template <class Copy, class Base>
void Carousel<Copy, Base>::HandleDrag(const PointerEvent& pointer) {
    const auto movement = DragPhysics::MovementAlong(0, -pointer.Delta, pointer.Button);
    if (!movement || !this->IsActiveAndEnabled() || PageCount() < 2) return;
    DragPos = Limited(DragPos + *movement);
    DragPhysics::TrackVelocity(DragVel, *movement);
}

template <class Copy, class Base>
void Carousel<Copy, Base>::HandleDragEnd(const PointerEvent&) {
    _dragging = false;
    CycleTimer = -AutoCycleTime;
}

template <class Copy, class Base>
void Carousel<Copy, Base>::ButtonEvt_Next() {
    Jump(1);
    Evt_Next.Raise();
}

template <class Copy, class Base>
void Carousel<Copy, Base>::ButtonEvt_Previous() {
    Jump(-1);
    Evt_Previous.Raise();
}

template <class Copy, class Base>
void Carousel<Copy, Base>::Jump(float pages) {
    CycleTimer = 0;
    ForceJump = IgnoreSwipe = true;
    JumpTarget = Limited(DragPos + pages * Spacing());
}

template <class Copy, class Base>
float Carousel<Copy, Base>::ChooseTarget() {
    if (std::abs(DragPos - JumpTarget) < Spacing() / MagicNumber) ForceJump = false;
    if (ForceJump) return JumpTarget;

    const float page = DragPos / Spacing();
    const float fling = Spacing() * MagicNumber;
    if (DragVel > fling) return std::ceil(page) * Spacing();
    if (DragVel < -fling) return std::floor(page) * Spacing();
    return std::nearbyint(page) * Spacing();
}

template <class Copy, class Base>
float Carousel<Copy, Base>::Limited(float position) const {
    return IsBookEnded ? Clamp(position, 0.0f, LastPos()) : position;
}

template <class Copy, class Base>
void Carousel<Copy, Base>::SampleClip() {
    CurrentAnimTime = Repeat(DragPos / Spacing() - CurrentAnimTimeOffset, ElementCount);
    const float whole = std::round(CurrentAnimTime);
    if (std::abs(CurrentAnimTime - whole) < TimeSnapTolerance) CurrentAnimTime = whole;
    CurrentAnimTimeMod = CurrentAnimTime - std::floor(CurrentAnimTime);
    if (Anim) Anim->Sample(CurrentAnimTime);
}

template <class Copy, class Base>
void Carousel<Copy, Base>::AutoCycle() {
    if (_dragging || AutoCycleTime <= 0) return;
    CycleTimer += Clock::FrameTime();
    if (CycleTimer > AutoCycleTime) ButtonEvt_Next();
}

template <class Copy, class Base>
void Carousel<Copy, Base>::Restart() {
    _dragging = false;
    CycleTimer = DragPos = 0;
    Halt();
    DimIndicators();
}

template <class Copy, class Base>
void Carousel<Copy, Base>::Halt() {
    ForceJump = IgnoreSwipe = false;
    DragVel = JumpTarget = PrevAnimTime = CurrentAnimTime = CurrentAnimTimeMod = 0;
    if (Anim) Anim->Sample(0);
}

} // namespace Pelmar::Common
