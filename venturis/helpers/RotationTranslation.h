#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace Pelmar::Venturis {

/// Spins its object.
class RotationTranslation final : public Vantel::Component {
public:
    static void Describe(Vantel::Type<RotationTranslation>& type);

private:
    void OnStep() override;

    Vantel::Vec3 _increment; ///< Degrees a frame.
};

} // namespace Pelmar::Venturis
