/*
 * Switches one camera between two ways of looking. While the tracking service runs, the phone's
 * pose, field of view and picture are copied onto it in each late step; otherwise it keeps the
 * resting values recorded at creation. The backdrop's active state doubles as the record of which
 * mode is in force, so the return to rest is made once and not in every frame. Only at rest is the
 * lower backdrop weighed against the angle from `Horizon::SkyDownTo`.
 */
#include "shell/experience/FloorView.h"

#include "engine/math/Math.h"
#include "engine/reflect/Type.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "media/tracking/TrakvaneService.h"
#include "shell/experience/Horizon.h"
#include "shell/experience/User.h"

using namespace Vantel;

namespace Pelmar {

void FloorView::Describe(Type<FloorView>& type) {
    type.Field("_user", &FloorView::_user);
    type.Field("_backdrop", &FloorView::_backdrop);
    type.Field("_lowerBackdrop", &FloorView::_lowerBackdrop);
    type.Field("_room", &FloorView::_room);
}
VANTEL_TYPE(FloorView);

void FloorView::OnCreate() {
    _camera = GetComponent<Camera>();
    _restPosition = GetTransform().LocalPosition();
    _restRotation = GetTransform().LocalRotation();
    _restFieldOfView = _camera->FieldOfView();
    _restClearMode = _camera->GetClearMode();
}

void FloorView::OnLateStep() {
    const auto tracking = Services::Service::Get<Services::TrakvaneService>();
    if (tracking && tracking->IsRunning()) {
        LookThrough(*tracking->Camera(), tracking->ARContainer()->Position().y);
        return;
    }
    if (!_backdrop->ActiveSelf()) LookFromAbove();
    if (_lowerBackdrop) _lowerBackdrop->SetActive(LowerBackdropIsSeen());
}

bool FloorView::LowerBackdropIsSeen() const {
    const Handle<MeshRenderer> renderer = _lowerBackdrop->GetComponent<MeshRenderer>();
    if (!renderer || !renderer->GetMesh()) return true;
    // Over a flat piece, the highest look is to a corner.
    const Vec3 eye = GetTransform().Position();
    float highest = -Pi / 2;
    for (const Vec3& corner : renderer->GetMesh()->GetBounds().Corners()) {
        const Vec3 way = _lowerBackdrop->GetTransform().ToWorld(corner) - eye;
        highest = std::max(highest, std::atan2(way.y, glm::length(Vec2{way.x, way.z})));
    }
    // Both are angles above level from the same eye. If the horizon hides all below -0.10, a
    // corner 30 down and 200 away, at about -0.15, is hidden, while one 400 away, at about -0.07,
    // still shows and keeps the whole piece drawn.
    return highest > Horizon::SkyDownTo(eye);
}

void FloorView::LookThrough(const Camera& phone, float floorHeight) {
    // The floor's height is taken off before scaling, so that the floor stays at 0 at any scale: a
    // phone at 1.4 over a floor at -0.2 is 1.6 up, and 3.2 with a multiplier of 2.
    GetTransform().SetPosition((phone.GetTransform().Position() - Axis::Up * floorHeight) * _user->Multiplier());
    GetTransform().SetRotation(phone.GetTransform().Rotation());
    _room->SetMainTexture(phone.TargetTexture());
    _camera->SetFieldOfView(phone.FieldOfView());
    _camera->SetSky(_room);
    _camera->SetClearMode(ClearMode::Sky);
    _backdrop->SetActive(false);
}

void FloorView::LookFromAbove() {
    GetTransform().SetLocalPosition(_restPosition);
    GetTransform().SetLocalRotation(_restRotation);
    _camera->SetFieldOfView(_restFieldOfView);
    _camera->SetClearMode(_restClearMode);
    _backdrop->SetActive(true);
}

} // namespace Pelmar
