/*
 * Turns touches on a pad and moves of two scroll bars into one target in the world, which the
 * marker then chases. A touch becomes a pair of shares of the pad, and these set the target and
 * the bars; the bars report back through their own events, which set the target again one axis at
 * a time. OnStep closes the gap and raises the marker's place as shares.
 */
#include "ui/dragging/PelmarTouchArea.h"

#include "core/utils/extensions/Numbers.h"
#include "core/utils/extensions/Visuals.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/controls/Scrollbar.h"
#include "engine/math/Math.h"
#include "engine/reflect/Type.h"

using namespace Vantel;

namespace Pelmar::UI {

void PelmarTouchArea::Describe(Type<PelmarTouchArea>& type) {
    type.Field("_horizontalScrollbar", &PelmarTouchArea::_horizontalScrollbar);
    type.Field("_verticalScrollbar", &PelmarTouchArea::_verticalScrollbar);
    type.Field("_indicator", &PelmarTouchArea::_indicator);
    type.Field("_touchArea", &PelmarTouchArea::_touchArea);
    type.Event("OnValueChanged", &PelmarTouchArea::OnValueChanged);
    type.Operation("Evt_OnTouch", &PelmarTouchArea::Evt_OnTouch);
    type.Operation("Evt_OnDrag", &PelmarTouchArea::Evt_OnDrag);
    type.Operation("Evt_HorizontalValueChanged", &PelmarTouchArea::Evt_HorizontalValueChanged);
    type.Operation("Evt_VerticalValueChanged", &PelmarTouchArea::Evt_VerticalValueChanged);
}

Vec2 PelmarTouchArea::Value() const {
    return {_horizontalScrollbar->Value(), _verticalScrollbar->Value()};
}

// The bars' callbacks move the target while they are set, so both positions are written after
// them. With no gap left between the two, OnStep has nothing to do.
void PelmarTouchArea::ResetValues(float x, float y) {
    _prepared = true; // first, for the bars call back
    SetScrollbars({x, y});
    _targetValue = _smoothedValue = ConvertToTargetPos(x, y);
}

Vec2 PelmarTouchArea::ConvertToRelativeVal(Vec2 worldPosition) const {
    const Rect pad = Extensions::ToWorldSpaceRect(*_touchArea);
    return {InverseLerp(pad.x, pad.Max().x, worldPosition.x), InverseLerp(pad.y, pad.Max().y, worldPosition.y)};
}

Vec2 PelmarTouchArea::ConvertToTargetPos(float relativePosX, float relativePosY) const {
    const Rect pad = Extensions::ToWorldSpaceRect(*_touchArea);
    return {Lerp(pad.x, pad.Max().x, relativePosX), Lerp(pad.y, pad.Max().y, relativePosY)};
}

void PelmarTouchArea::Evt_OnTouch(const PointerEvent& pointer) {
    // Must come before the drag. Otherwise the first callback from a bar would run Prepare itself
    // and put both bars back to the middle during the touch.
    Prepare();
    Evt_OnDrag(pointer);
}

void PelmarTouchArea::Evt_OnDrag(const PointerEvent& pointer) {
    // As the canvas that the press began on sees it, which need not be the pad's own.
    const std::optional<Vec3> touchPos = pointer.PressCanvas
                                             ? _touchArea->ScreenToWorld(pointer.Position, *pointer.PressCanvas)
                                             : _touchArea->ScreenToWorld(pointer.Position);
    if (!touchPos) return;
    const Vec2 value = ConvertToRelativeVal(Vec2{*touchPos});
    // The way through shares and back pulls a touch beside the pad to its edge: on a pad from 100
    // to 300, a touch at 350 gives 1 and the target 300.
    _targetValue = ConvertToTargetPos(value.x, value.y);
    SetScrollbars(value);
}

void PelmarTouchArea::Evt_HorizontalValueChanged(float value) {
    Prepare();
    // The 0 is a filler, for only x is used and the other axis keeps its target.
    _targetValue.x = ConvertToTargetPos(value, 0).x;
}

void PelmarTouchArea::Evt_VerticalValueChanged(float value) {
    Prepare();
    _targetValue.y = ConvertToTargetPos(0, value).y;
}

void PelmarTouchArea::OnStep() {
    if (Extensions::Approximately(_targetValue, _smoothedValue)) return;

    // Half of the last step of a float may round to no step at all.
    const Vec2 halfWay = Lerp(_smoothedValue, _targetValue, 0.5f);
    // From 100 towards 300 the marker goes to 200, 250 and 275.
    _smoothedValue = halfWay == _smoothedValue ? _targetValue : halfWay;
    _indicator->SetPosition({_smoothedValue, 0});
    OnValueChanged.Raise(ConvertToRelativeVal(_smoothedValue));
}

void PelmarTouchArea::Prepare() {
    if (!_prepared) ResetValues(0.5f, 0.5f);
}

void PelmarTouchArea::SetScrollbars(Vec2 value) {
    _horizontalScrollbar->SetValue(value.x);
    _verticalScrollbar->SetValue(value.y);
}

VANTEL_TYPE(PelmarTouchArea);

} // namespace Pelmar::UI
