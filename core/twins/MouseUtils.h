#pragma once

namespace Pelmar::Venturis::MouseUtils {

/// Whether a touch at the pointer's position would hit anything of the interface.
bool IsPointerOverUiObject();

} // namespace Pelmar::Venturis::MouseUtils
