#pragma once

#include "engine/ar/TrackedTarget.h"

namespace Pelmar::Common {

/// Relays the status changes of the image target on its object, with that target's name.
class TrackableEventHandler : public Vantel::Component {
public:
    /// With the name, the previous status and the new.
    using TrackingStatusChangedEvt = Vantel::Event<std::string, Vantel::TrackingStatus, Vantel::TrackingStatus>;

    static void Describe(Vantel::Type<TrackableEventHandler>& type);

    TrackingStatusChangedEvt onTrackingStatusChanged;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void Relay(Vantel::TrackingStatus previous, Vantel::TrackingStatus next);

    Vantel::Handle<Vantel::TrackedTarget> _target;
};

} // namespace Pelmar::Common

class CallbackTrackableEventHandler final : public Pelmar::Common::TrackableEventHandler {};
