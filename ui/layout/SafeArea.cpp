/*
 * Insets a rectangle once, at the start, by the corner of the screen's safe area.
 */
#include "ui/layout/SafeArea.h"

#include "engine/device/Screen.h"
#include "engine/reflect/Type.h"

using namespace Vantel;

namespace Pelmar::Utils {

void SafeArea::Describe(Type<SafeArea>& type) {
    type.Field("_rectTransform", &SafeArea::_rectTransform);
}

void SafeArea::ApplySafeArea(Rect safeArea) {
    _rectTransform->SetAnchoredPosition({safeArea.x, -safeArea.y});
    // Must follow the shift, which moved both edges: with y at 40 the top stays 40 lower, while
    // the foot returns to 0.
    _rectTransform->SetOffsets({_rectTransform->OffsetMin().x, 0}, _rectTransform->OffsetMax());
}

void SafeArea::OnCreate() {
    if (!_rectTransform) _rectTransform = GetComponent<RectTransform>();
}

void SafeArea::OnStart() {
    ApplySafeArea(Screen::SafeArea());
}

VANTEL_TYPE(SafeArea);

} // namespace Pelmar::Utils
