#include "ui/dragging/PelmarScroller.h"

#include "engine/math/Math.h"
#include "engine/reflect/Type.h"

using namespace Vantel;

namespace Pelmar::UI {

namespace {

void ShowBar(const Handle<RectTransform>& background, bool shown) {
    if (background) background->Parent()->Object().SetActive(shown);
}

} // namespace

void PelmarScroller::Describe(Type<PelmarScroller>& type) {
    type.Base<PelmarEventReporter>();
    type.Base<Scroller>();
    type.Field("_isVertical", &PelmarScroller::_isVertical);
    type.Field("ScrollBarVertical", &PelmarScroller::ScrollBarVertical);
    type.Field("ScrollBarBackgroundVertical", &PelmarScroller::ScrollBarBackgroundVertical);
    type.Field("ScrollBarHorizontal", &PelmarScroller::ScrollBarHorizontal);
    type.Field("ScrollBarBackgroundHorizontal", &PelmarScroller::ScrollBarBackgroundHorizontal);
    using Jump = void (PelmarScroller::*)();
    type.Operation("ResetScrollerToStart", Jump{&PelmarScroller::ResetScrollerToStart});
    type.Operation("ResetScrollerToEnd", Jump{&PelmarScroller::ResetScrollerToEnd});
}

void PelmarScroller::Slide(float delta) {
    const int axis = ScrollAxis();
    const Vec2 before = ScrollContent->AnchoredPosition();
    const float moved = Clamp(before[axis] + delta, std::min(0.0f, End()), std::max(0.0f, End()));
    PlaceContent(axis, Approximately(delta, 0) ? std::nearbyint(before[axis]) : moved);

    if (const Handle<RectTransform>& thumb = _isVertical ? ScrollBarVertical : ScrollBarHorizontal) {
        PlaceThumb(*thumb, axis, before[axis], _isVertical ? _scrollBarHeightFactor : _scrollBarWidthFactor);
    }
    Report(before);
}

void PelmarScroller::SetScrollerContentHeight(float height) {
    SetContentLength(1, height);
    if (!ScrollBarVertical || !ScrollBarBackgroundVertical) return;
    _scrollBarHeightFactor = FitThumb(*ScrollBarVertical, 1);
    ShowBar(ScrollBarBackgroundHorizontal, false);
    ShowBar(ScrollBarBackgroundVertical, _scrollBarHeightFactor < 1);
}

void PelmarScroller::SetScrollerContentWidth(float width) {
    SetContentLength(0, width);
    if (!ScrollBarHorizontal || !ScrollBarBackgroundHorizontal) return;
    _scrollBarWidthFactor = FitThumb(*ScrollBarHorizontal, 0);
    ShowBar(ScrollBarBackgroundHorizontal, _scrollBarWidthFactor < 1);
    ShowBar(ScrollBarBackgroundVertical, false);
}

void PelmarScroller::Measure() {
    _isVertical ? SetScrollerContentHeight(ScrollContent->Height()) : SetScrollerContentWidth(ScrollContent->Width());
}

void PelmarScroller::GlideTo(float target, float duration) {
    const auto place = [this](float position) { PlaceContent(ScrollAxis(), position); };
    StartRoutine(LerpScrollerToPos(duration, target, ScrollContent->AnchoredPosition()[ScrollAxis()], place));
}

VANTEL_TYPE(PelmarScroller);

} // namespace Pelmar::UI
