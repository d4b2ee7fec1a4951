/*
 * Scrolls content up and down and keeps a thumb in step with it. SetScrollerContentHeight sizes
 * the content and stores the thumb's factor, which Slide then needs to place the thumb. The resets
 * and glides place the content directly, without going through Slide and its clamp.
 */
#include "ui/twins/PelmarScroller.h"

#include "engine/math/Math.h"
#include "engine/reflect/Type.h"

using namespace Vantel;

namespace Pelmar::Venturis {

void PelmarScroller::Describe(Type<PelmarScroller>& type) {
    type.Base<Scroller>();
    type.Field("ScrollBar", &PelmarScroller::ScrollBar);
    type.Field("ScrollBarBackground", &PelmarScroller::ScrollBarBackground);
    using Jump = void (PelmarScroller::*)();
    // The cast picks the overload without a duration; the bare name would be ambiguous.
    type.Operation("ResetScrollerToTop", Jump{&PelmarScroller::ResetScrollerToTop});
    type.Operation("ResetScrollerToBottom", Jump{&PelmarScroller::ResetScrollerToBottom});
}

void PelmarScroller::Slide(float delta) {
    const float before = ScrollContent->AnchoredPosition().y;
    // A delta of 0 only rounds the position, without a clamp. Otherwise, with a limit of 100,
    // moving 30 from 90 stops at 100.
    const float after = delta == 0 ? std::nearbyint(before) : Clamp(before + delta, 0.0f, ScrollLimit());
    PlaceContent(Upright, after);
    if (ScrollBar && ScrollBarBackground) PlaceThumb(*ScrollBar, Upright, after, _scrollBarHeightFactor);
    Report(ScrollContent->AnchoredPosition());
}

void PelmarScroller::SetScrollerContentHeight(float height) {
    SetContentLength(Upright, height);
    if (!ScrollBar || !ScrollBarBackground) return;
    _scrollBarHeightFactor = FitThumb(*ScrollBar, Upright);
    ScrollBar->Parent()->Object().SetActive(_scrollBarHeightFactor < 1);
}

Routine PelmarScroller::LerpScrollerToPosY(float duration, float target) {
    const auto place = [this](float y) { PlaceContent(Upright, y); };
    co_await Gliding(duration, target, ScrollContent->AnchoredPosition().y, place, /*yieldsToDrag=*/false);
}

VANTEL_TYPE(PelmarScroller);

} // namespace Pelmar::Venturis
