/*
 * Turns and scales a character by the values of two scrollbars. Enabling it starts Preparing,
 * which measures the touch zone, and OnLateStep does nothing until that is done. During a drag the
 * finger sets a target and the bars glide towards it; after the drag they glide on until they
 * arrive or a new touch comes. The two Change methods then carry the bar values over to the
 * content.
 */
#include "venturis/helpers/CharacterScaleRotate.h"

#include "engine/canvas/CanvasScaler.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/controls/Scrollbar.h"
#include "engine/device/Screen.h"
#include "engine/input/Input.h"
#include "engine/reflect/Type.h"

using namespace Vantel;

namespace Pelmar::Venturis {
namespace {

constexpr float Middle = 0.5f;
/// The share of the way to its target that a bar goes in a frame.
constexpr float Glide = 0.3f;
constexpr float HalfTurn = 180;

void GlideTowards(Scrollbar& bar, float target) {
    // From 0 to 1 the bar goes 0.3, 0.51, 0.657 and so on. The steps shrink without end, so the
    // check is what stops the bar from being set forever.
    if (!Approximately(bar.Value(), target)) bar.SetValue(Lerp(bar.Value(), target, Glide));
}

float ValueWithin(const Scrollbar& bar, Vec2 range) {
    // Limits what the content receives and leaves the bar where it is; x is the lower bound and y
    // the upper.
    return Clamp(bar.Value(), range.x, range.y);
}

} // namespace

void CharacterScaleRotate::Describe(Type<CharacterScaleRotate>& type) {
    using Self = CharacterScaleRotate;
    type.Field("_resetBarValue", &Self::_resetBarValue);
    type.Field("_safeArea", &Self::_safeArea);
    type.Field("_scrollHolderRtr", &Self::_scrollHolderRtr);
    type.Field("_scrollViewportRtr", &Self::_scrollViewportRtr);
    type.Field("_canvasScaler", &Self::_canvasScaler);
    type.Field("_horScrollbar", &Self::_horScrollbar);
    type.Field("_verScrollbar", &Self::_verScrollbar);
    type.Field("_horScrollbarRtr", &Self::_horScrollbarRtr);
    type.Field("_verScrollbarRtr", &Self::_verScrollbarRtr);
    type.Field("_horScrollHandleRtr", &Self::_horScrollHandleRtr);
    type.Field("_verScrollHandleRtr", &Self::_verScrollHandleRtr);
    type.Field("_horValueRange", &Self::_horValueRange);
    type.Field("_verValueRange", &Self::_verValueRange);
    type.Field("_horScrollbarValueScaler", &Self::_horScrollbarValueScaler);
    type.Field("_verScrollbarValueScaler", &Self::_verScrollbarValueScaler);
    type.Operation("CanDrag", &Self::CanDrag);
    type.Operation("ChangeHorizontalScrollbarValue", &Self::ChangeHorizontalScrollbarValue);
    type.Operation("ChangeVerticalScrollbarValue", &Self::ChangeVerticalScrollbarValue);
}

void CharacterScaleRotate::OnCreate() {
    _root = GetComponent<RectTransform>();
}

void CharacterScaleRotate::OnEnable() {
    // Drops a drag that was cut off when the component was disabled.
    _dragStatus = DragStatus::Idle;
    StartRoutine(Preparing());
    if (_resetBarValue) CenterBars();
}

Routine CharacterScaleRotate::Preparing() {
    // Holds OnLateStep back, so that it does not use measurements from an earlier enabling.
    _finishPrepare = false;
    co_await NextFrame{};
    _safeArea->SetAnchorMin({0, 0});
    _safeArea->SetAnchorMax({1, 1});

    const auto corner = [reference = _canvasScaler->ReferenceResolution()](const RectTransform& rect) {
        // Anchors are shares of the canvas, so they are brought to reference units first: an
        // anchor of 0.5 on a width of 1920 with a position of -300 gives 660.
        return rect.AnchoredPosition() + rect.AnchorMin() * reference;
    };
    const Vec2 inset{_horScrollbarRtr->OffsetMin().x, _verScrollbarRtr->OffsetMin().y};
    _scrollZoneStartPos = corner(*_scrollHolderRtr) + corner(*_root) + inset;
    _scrollZoneSize = _scrollViewportRtr->Size();
    // Converts screen pixels to canvas units: a safe area 1080 wide on a screen of 2160 pixels
    // gives 0.5.
    _touchPosScaler = _safeArea->Size() / Screen::Size();
    _finishPrepare = true;
}

void CharacterScaleRotate::CenterBars() {
    _horScrollbar->SetValue(Middle);
    _verScrollbar->SetValue(Middle);
    // The target moves along, or a glide would pull the bars back to the old one.
    _targetValue = BarValues();
}

void CharacterScaleRotate::OnLateStep() {
    if (!_finishPrepare) return;
    switch (_dragStatus) {
        // Follows the bars while nothing is dragged, so that the next drag begins from where they
        // are.
        case DragStatus::Idle: _targetValue = BarValues(); break;
        case DragStatus::DragOnViewport:
            AimAtFinger();
            MoveBars();
            break;
        case DragStatus::ExitDragOnViewport:
            MoveBars();
            if (Input::PointerPressed() || !Input::Touches().empty() || BarsAreAtTarget())
                _dragStatus = DragStatus::Idle;
            break;
    }
}

void CharacterScaleRotate::AimAtFinger() {
    // With no finger or with several, the last target stands and the bars go on towards it.
    if (Input::Touches().size() != 1) return;
    const Vec2 inZone = Input::Touches().front().position * _touchPosScaler - _scrollZoneStartPos;
    // The share of the zone that lies before the finger: 100 units into a zone 400 wide gives
    // 0.25.
    _targetValue = {InverseLerp(0, _scrollZoneSize.x, inZone.x), InverseLerp(0, _scrollZoneSize.y, inZone.y)};
}

void CharacterScaleRotate::MoveBars() const {
    GlideTowards(*_horScrollbar, _targetValue.x);
    GlideTowards(*_verScrollbar, _targetValue.y);
}

Vec2 CharacterScaleRotate::BarValues() const {
    return {_horScrollbar->Value(), _verScrollbar->Value()};
}

bool CharacterScaleRotate::BarsAreAtTarget() const {
    const Vec2 values = BarValues();
    // The same test as in GlideTowards, so the glide counts as over just when the bars stop being
    // moved.
    return Approximately(values.x, _targetValue.x) && Approximately(values.y, _targetValue.y);
}

void CharacterScaleRotate::ChangeHorizontalScrollbarValue() {
    if (!_content) return;
    // The turn is taken from 180 degrees, so a bar at 0 leaves the content at a half turn. With a
    // scaler of 360, a value of 0.5 brings it to 0.
    const float turn = ValueWithin(*_horScrollbar, _horValueRange) * _horScrollbarValueScaler;
    _content->SetLocalEulerAngles({0, HalfTurn - turn, 0});
}

void CharacterScaleRotate::ChangeVerticalScrollbarValue() {
    // One factor for all axes keeps the proportions. With a range of 0.25 to 1 and a scaler of 2,
    // a bar at 0.1 gives a scale of 0.5, so a lower bound above 0 keeps the content from
    // vanishing.
    if (_content) _content->SetLocalScale(Vec3{ValueWithin(*_verScrollbar, _verValueRange) * _verScrollbarValueScaler});
}

VANTEL_TYPE(CharacterScaleRotate);

} // namespace Pelmar::Venturis
