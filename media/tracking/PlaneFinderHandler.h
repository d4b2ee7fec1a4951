#pragma once

#include "media/tracking/GroundScan.h"

namespace Vantel {
class Camera;
class Template;
} // namespace Vantel

namespace Pelmar {

/// The hub's ground-plane finder. It reports every hit on the floor or, where AR is not supported, the first look at
/// the anchor object, whose collider then stands in for the floor.
class PlaneFinderHandler final : public Common::GroundScan {
public:
    /// With the anchor object.
    using PlaneFoundEvt = Vantel::Event<Vantel::Handle<Vantel::Transform>>;

    static void Describe(Vantel::Type<PlaneFinderHandler>& type);

    PlaneFoundEvt Evt_FoundPlane;

    /// Called once, by the AR tracking service, before the first scan. `world` is the content that follows the view.
    void Setup(Vantel::Handle<Vantel::Transform> world, const Vantel::Camera& cam,
               PlaneFoundEvt::Callback onPlaneFound);
    /// Removes the listener that `Setup` added.
    void Cleanup() { Evt_FoundPlane.Remove(this); }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFirstRayHit() override;
    void OnFloorHit(const Vantel::Pose& hit) override;

    Vantel::Shared<Vantel::Template> _anchorPlaneTemplate;
    Vantel::Shared<Vantel::Template> _planeGridTemplate;
};

} // namespace Pelmar
