/*
 * Ties the camera on this object to the phone: the session hands it a pose and a field of view
 * each frame, and the renderer asks it for a quad that carries the camera image. Enabling it
 * registers it with both and starts the feed.
 */
#include "engine/ar/ArCamera.h"

#include <limits>

#include "engine/ar/ArSession.h"
#include "engine/reflect/Type.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Transform.h"

namespace Vantel {
namespace {

/// As a share of the distance of the far plane.
constexpr float BackdropDistance = 0.9f;

} // namespace

void ArCamera::Describe(Type<ArCamera>& type) {
    type.Field("material", &ArCamera::_material);
    type.Field("imageSwitch", &ArCamera::_imageSwitch);
}
VANTEL_TYPE(ArCamera);

void ArCamera::OnEnable() {
    ArSession::Get()._camera = this;
    RenderSystem::Get().Add(*this);

    const std::vector<CameraDevice> devices = CameraFeed::Devices();
    const auto back = std::ranges::find(devices, false, &CameraDevice::frontFacing);
    // Without a back camera there is no feed, and Collect draws nothing.
    if (back != devices.end()) _feed.emplace(back->name).Play();
}

void ArCamera::OnDisable() {
    // Another ArCamera may have taken the place since, and must keep it.
    if (ArSession::Get()._camera.Get() == this) ArSession::Get()._camera = {};
    RenderSystem::Get().Remove(*this);
    _feed.reset();
}

void ArCamera::Follow(const std::optional<Pose>& pose, float fieldOfView) {
    GetComponent<Camera>()->SetFieldOfView(fieldOfView);
    // While tracking is lost the camera keeps its last pose.
    if (!pose) return;
    GetTransform().SetPosition(pose->position);
    GetTransform().SetRotation(pose->rotation);
}

void ArCamera::Collect(DrawList& list) {
    if (!_feed || list.IsOverlay() || &list.camera->Object() != &Object()) return;
    if (_imageSwitch && !_imageSwitch->ActiveInHierarchy()) return;

    // The sensor lies on its side.
    const auto corner = [camera = list.camera](float x, float y) {
        // Viewport corner (0, 0) takes texture point (1, 0), and (0, 1) takes (0, 0), a quarter
        // turn. The corners are in world space, so the quad is rebuilt on each call and drawn with
        // an identity matrix.
        return Vertex{camera->ViewportToWorld({x, y, camera->FarClip() * BackdropDistance}), {1 - y, x}};
    };
    if (!_backdrop) _backdrop = MakeShared<Mesh>();
    Geometry quad = _backdrop->Recycle();
    quad.AddQuad(corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0));
    _backdrop->SetGeometry(std::move(quad));
    list.Add({_backdrop, _material, _feed->Image(), Mat4{1}, std::numeric_limits<int>::min()});
}

} // namespace Vantel
