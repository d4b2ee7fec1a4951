#pragma once

#include "engine/scene/Component.h"

namespace Pelmar::Venturis {

/// A part of the module, other than a screen, that the flow switches on and off.
class WorldController : public Vantel::Component {
protected:
    /// Runs each time the component is enabled.
    virtual void Setup() = 0;
    /// Runs each time it is disabled, and so also when its scene is unloaded and the services may be gone.
    virtual void Cleanup() = 0;

private:
    void OnEnable() final { Setup(); }
    void OnDisable() final { Cleanup(); }
};

} // namespace Pelmar::Venturis
