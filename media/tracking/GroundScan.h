#pragma once

#include "engine/ar/DeviceTracker.h"
#include "engine/scene/Transform.h"

namespace Vantel {
class AnchorStage;
}

namespace Pelmar::Common {

/// What the two ground-plane finders share. Enabling one starts a scan, in which the content glides after the point
/// that the camera looks at on the anchor object's collider. Planes count only once the scan delay has passed.
///
/// Author it disabled: its AR tracking service enables it.
class GroundScan : public Vantel::Component {
public:
    static void Describe(Vantel::Type<GroundScan>& type);

    /// Where the floor is supposed to be until one is found.
    float Height() const { return _anchorStartingPosition.y; }

    void OnAutomaticHitTest(const std::optional<Vantel::Pose>& hitTestResult);
    void OnAnchorRemoved(const Vantel::Shared<Vantel::Anchor>& anchor);

    /// Turns `obj` about its vertical axis only.
    static void LookAtIgnoreY(Vantel::Transform& obj, const Vantel::Transform& objToLookAt);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnStep() override;

    /// The camera looks at the anchor object, and no plane has been found yet.
    virtual void OnFirstRayHit() = 0;
    virtual void OnFloorHit(const Vantel::Pose& hit) = 0;

    /// Gives the anchor object a new anchor, if there is a device tracker.
    void AnchorAt(const Vantel::Pose& hit);
    /// Puts the anchor object where the content is heading, and the grid at that height.
    void LayPlane(Vantel::Quat rotation) const;
    void WatchAnchors(Vantel::Handle<Vantel::DeviceTracker> tracker);
    void UnwatchAnchors() const;
    void ApplyEditorRotation() const;

    Vantel::Vec3 _anchorStartingPosition;
    Vantel::Handle<Vantel::Transform> _planeGrid;
    Vantel::Handle<Vantel::AnchorStage> _anchorPlane;
    Vantel::Handle<Vantel::Transform> _camera;
    Vantel::Handle<Vantel::Transform> _contentTransform;
    bool _foundPlane = false;
    Vantel::Vec3 _positionToLerp;

private:
    Vantel::Routine DelayingScan();

    float _maxLerpDistance = 0.1f; ///< A frame.
    float _maxRaycastDistance = 15;
    float _scanDelayDuration = 1;
    Vantel::Vec3 _editorCameraStartRotation;
    Vantel::Handle<Vantel::DeviceTracker> _deviceTracker;
    Vantel::RoutineHandle _scanDelay;
    bool _canScan = false;
};

} // namespace Pelmar::Common
