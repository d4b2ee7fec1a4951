/*
 * Works out the scale at which the reference resolution fits a screen.
 */
#include "engine/canvas/CanvasScaler.h"

#include <algorithm>

#include "engine/reflect/Type.h"

namespace Vantel {

void CanvasScaler::Describe(Type<CanvasScaler>& type) {
    type.Field("referenceResolution", &CanvasScaler::_referenceResolution);
}
VANTEL_TYPE(CanvasScaler);

float CanvasScaler::ScaleFor(Vec2 screenSize) const {
    // A screen of 1080 by 2400 gives ratios of 0.75 and 0.9375, so the scale is 0.75. The lower
    // bound of 1 prevents division by zero.
    const Vec2 ratios = screenSize / glm::max(_referenceResolution, Vec2{1});
    return std::min(ratios.x, ratios.y);
}

} // namespace Vantel
