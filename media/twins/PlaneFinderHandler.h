#pragma once

#include "media/tracking/GroundScan.h"
#include "media/twins/Gyro.h"

namespace Pelmar::Venturis {

/// Unlike the host's, it is wired in the scene, starts the device tracker itself, reports one plane a scan (the anchor
/// object's, if it is looked at first), and then reports taps. Where AR is not supported, a `Gyro` turns the camera.
class PlaneFinderHandler final : public Common::GroundScan {
public:
    static void Describe(Vantel::Type<PlaneFinderHandler>& type);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnStep() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnFirstRayHit() override;
    void OnFloorHit(const Vantel::Pose& hit) override;
    void OnSessionStarted();

    Vantel::Event<> _onFoundPlane;
    Vantel::Event<> _onTapToPlace;
    /// Empty where AR is supported.
    Vantel::Handle<Gyro> _mainCameraGyro;
};

} // namespace Pelmar::Venturis
