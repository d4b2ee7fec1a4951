#pragma once

#include "engine/ar/AnchorStage.h"
#include "media/tracking/TrackedStatus.h"

namespace Pelmar::Common {

/// Turns an anchor's status into one event when it is found and one when it is lost.
class AnchorEventHandler : public Vantel::AnchorStage {
public:
    static void Describe(Vantel::Type<AnchorEventHandler>& type);

    Vantel::Event<> OnFoundTracking;
    Vantel::Event<> OnLostTracking;

    void UpdateStatus(Vantel::TrackingStatus status);
    /// For trying the listeners from a control.
    void Test() { OnLostTracking.Raise(); }

private:
    void OnDisable() override;

    TrackedStatus _currentStatus = TrackedStatus::Unknown;
};

} // namespace Pelmar::Common

/// Hears its anchor's status in every frame.
class CallbackAnchorEventHandler final : public Pelmar::Common::AnchorEventHandler {
private:
    void OnTrackerUpdate(Vantel::TrackingStatus status, Vantel::TrackingStatusInfo info) override;
};
