#include "ui/dragging/PelmarSlider.h"

#include <stdexcept>

#include "engine/animation/ClipPlayer.h"
#include "engine/math/Math.h"
#include "engine/reflect/Type.h"
#include "media/audio/SFX.h"
#include "media/twins/Audio.h"
#include "ui/dragging/DragPhysics.h"
#include "ui/twins/WidgetKit.h"

using namespace Vantel;

namespace Pelmar::Common {

namespace {

constexpr float DistancePerStiffness = 1.6f;
constexpr float DampingRatio = 1;

} // namespace

template <class Copy>
void ToggleSlider<Copy>::Describe(Type<ToggleSlider>& type) {
    type.Field("SFX_ToggleFalse", &ToggleSlider::SFX_ToggleFalse);
    type.Field("SFX_ToggleTrue", &ToggleSlider::SFX_ToggleTrue);
    type.Field("SlideDistance", &ToggleSlider::SlideDistance);
    type.Field("Vertical", &ToggleSlider::Vertical);
    type.Event("OnToggle", &ToggleSlider::OnToggle);
    type.Operation("Toggle", &ToggleSlider::Toggle);
    type.Operation("SetValue", &ToggleSlider::SetValue);
}

template <class Copy>
void ToggleSlider<Copy>::Toggle() {
    const bool state = !_anchorSliderToStart;
    _anchorSliderToStart = state;
    OnToggle.Raise(state);
    WidgetKit<Copy>::Play(state ? SFX_ToggleTrue : SFX_ToggleFalse);
}

template <class Copy>
void ToggleSlider<Copy>::SetValue(bool val) {
    _anchorSliderToStart = val;
    OnToggle.Raise(val);
    _dragPos = RestingPlace();
}

template <class Copy>
void ToggleSlider<Copy>::Check() const {
    if (!GetComponent<ClipPlayer>()) throw std::invalid_argument("a toggle slider needs a ClipPlayer beside it");
}

template <class Copy>
void ToggleSlider<Copy>::OnCreate() {
    _player = GetComponent<ClipPlayer>();
}

template <class Copy>
void ToggleSlider<Copy>::OnStep() {
    if (SlideDistance > 0) {
        const auto distance = static_cast<float>(SlideDistance);
        if (!_dragging) {
            DragPhysics::Settle(_dragPos, _dragVel, RestingPlace(), distance / DistancePerStiffness, DampingRatio);
        }
        _lastSampledTime = Clamp01(_dragPos / distance);
    } else {
        _lastSampledTime = _anchorSliderToStart ? 0 : 1;
    }
    if (_player) _player->Sample(_lastSampledTime);
}

template <class Copy>
void ToggleSlider<Copy>::HandleDrag(const PointerEvent& pointer) {
    const Vec2 delta = pointer.WorldDelta() * Vec2{1, -1};
    const auto movement = DragPhysics::MovementAlong(Vertical ? 1 : 0, delta, pointer.Button);
    if (!movement) return;
    _dragPos += *movement;
    DragPhysics::TrackVelocity(_dragVel, *movement);
}

template <class Copy>
void ToggleSlider<Copy>::HandleDragEnd(const PointerEvent&) {
    _dragging = false;
    if (_anchorSliderToStart ? _lastSampledTime >= 1 : _lastSampledTime <= 0) Toggle();
}

template <class Copy>
void ToggleSlider<Copy>::HandleRelease(const PointerEvent&) {
    if (!_dragging) Toggle();
}

template class ToggleSlider<HostCopy>;
template class ToggleSlider<Venturis::VenturisCopy>;

} // namespace Pelmar::Common

VANTEL_TYPE(Pelmar::UI::PelmarSlider);
