#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace Pelmar {

/// Marks a ground that reaches so far that, seen from above it, it hides all that lies low enough: the sea round an
/// island, a plain. The object's mesh is that ground, whole and opaque. The box round the mesh gives the height of its
/// top and, by half of its shorter side, how far it reaches from the box's middle: all of a disc, and of a square
/// the disc inside it.
class Horizon final : public Vantel::Component {
public:
    static void Describe(Vantel::Type<Horizon>& type);

    /// The angle above level, in radians, below which every way that one may look from `eye` meets the ground of an
    /// enabled horizon: at most 0, and -pi/2 where none hides anything.
    static float SkyDownTo(Vantel::Vec3 eye);

private:
    void OnEnable() override;
    void OnDisable() override;
    float HiddenBelow(Vantel::Vec3 eye) const;
};

} // namespace Pelmar
