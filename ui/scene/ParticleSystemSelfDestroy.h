#pragma once

#include "engine/scene/Component.h"

namespace Pelmar::Utils {

/// Destroys its object when the particle system beside it has run once and the last particle has died.
class ParticleSystemSelfDestroy final : public Vantel::Component {
private:
    void OnCreate() override;
};

} // namespace Pelmar::Utils
