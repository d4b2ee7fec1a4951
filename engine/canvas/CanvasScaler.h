#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace Vantel {

/// Scales the screen canvas beside it so that the reference resolution just fits. A screen of another shape gives the
/// canvas more width or more height, never less.
class CanvasScaler final : public Component {
public:
    static void Describe(Type<CanvasScaler>& type);

    Vec2 ReferenceResolution() const { return _referenceResolution; }

    /// Pixels a canvas unit.
    float ScaleFor(Vec2 screenSize) const;

private:
    Vec2 _referenceResolution{1440, 2560};
};

} // namespace Vantel
