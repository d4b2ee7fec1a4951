#include "core/twins/MouseUtils.h"

#include "engine/canvas/Canvases.h"
#include "engine/input/Input.h"

bool Pelmar::Venturis::MouseUtils::IsPointerOverUiObject() {
    return static_cast<bool>(Vantel::Canvases::HitTest(Vantel::Input::PointerPosition()));
}
