#pragma once

#include "engine/canvas/RectTransform.h"

namespace Vantel {

/// Clips the drawing and the hit tests of everything on and below its object to its rectangle. A turned mask clips to
/// the upright box around it.
class RectMask final : public RectComponent {};

} // namespace Vantel
