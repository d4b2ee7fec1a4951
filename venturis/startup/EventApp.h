#pragma once

#include "engine/scene/Component.h"

namespace Pelmar::Venturis {

/// Applies the module's app-wide settings. Its choice for the log replaces that of the host's configuration.
class EventApp final : public Vantel::Component {
public:
    static void Describe(Vantel::Type<EventApp>& type);

private:
    void OnCreate() override;
    void OnStart() override;

    bool _multiTouch = false;
    /// Whether the screen may dim and sleep as the system is set.
    bool _screenSleep = false;
    /// -1 is the platform's own rate.
    int _targetFrameRate = -1;
};

} // namespace Pelmar::Venturis
