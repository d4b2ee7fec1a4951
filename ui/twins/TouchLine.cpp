/*
 * Sizes a line by the finger while the pointer is held. OnCreate records the authored width as the
 * maximum; each step then shows the override share, or follows the finger unless locked. Widths
 * are set through SetSize, so that _size and the rectangle agree.
 */
#include "ui/twins/TouchLine.h"

#include "engine/input/Input.h"
#include "engine/math/Math.h"
#include "engine/reflect/Type.h"

using namespace Vantel;

namespace Pelmar::Venturis {

void TouchLine::Describe(Type<TouchLine>& type) {
    type.Field("_camera", &TouchLine::_camera);
    type.Field("_lockAtStart", &TouchLine::_lockAtStart);
    type.Field("_lockAtMaxSize", &TouchLine::_lockAtMaxSize);
    type.Field("_overridePercent", &TouchLine::_overridePercent);
    type.Operation("Restart", &TouchLine::Restart);
    type.Operation("Maximize", &TouchLine::Maximize);
    type.Operation("SetLocked", &TouchLine::SetLocked);
}

void TouchLine::SetSize(float size) {
    _size = size;
    GetRect().SetWidth(size);
}

void TouchLine::Restart(bool locked) {
    _locked = locked;
    SetSize(0);
}

void TouchLine::Maximize() {
    _locked = true;
    SetSize(_maxSize);
}

void TouchLine::OnCreate() {
    if (!_camera) _camera = Camera::Main();
    // Must be read before Restart, which sets the width to 0.
    _maxSize = GetRect().Width();
    Restart(_lockAtStart);
}

void TouchLine::OnStep() {
    // An override wins over both lock and finger: 0.25 of a full width of 400 shows 100.
    if (_overridePercent >= 0) return SetSize(_overridePercent * _maxSize);
    if (!Input::PointerHeld()) return;

    if (!_locked) {
        // Without any camera, as its canvas sees it.
        const Vec2 pixel = Input::PointerPosition();
        const std::optional<Vec3> finger =
            _camera ? GetRect().ScreenToWorld(pixel, *_camera) : GetRect().ScreenToWorld(pixel);
        if (finger) SetSize(Clamp(GetRect().ToLocal(*finger).x, 0.0f, _maxSize));
    }
    // This runs for a locked line too. With a full width of 400, a size of 395 is enough.
    if (_lockAtMaxSize && _maxSize - _size <= AutoMaximizeThreshold) Maximize();
}

VANTEL_TYPE(TouchLine);

} // namespace Pelmar::Venturis
