/*
 * Copies chosen settings from one camera onto the camera of its own object. Enabling, start and
 * each frame step lead to the same `Sync`, but each first compares `SyncOn` with its own moment,
 * so one value lets at most one of them through. `Manual` matches none of them and leaves the copy
 * to the bound operation. The flags in `CameraSettings` decide setting by setting, and a setting
 * without its flag keeps what the destination had.
 */
#include "venturis/helpers/MirrorCamera.h"

#include "engine/reflect/Type.h"
#include "engine/render/Camera.h"

using namespace Vantel;

namespace Pelmar::Venturis {

void MirrorCamera::CameraOptions::Describe(Type<CameraOptions>& type) {
    type.Field("ClearFlags", &CameraOptions::ClearFlags);
    type.Field("Background", &CameraOptions::Background);
    type.Field("CullingMask", &CameraOptions::CullingMask);
    type.Field("Projection", &CameraOptions::Projection);
    type.Field("FOV", &CameraOptions::FOV);
    type.Field("NearClipPlane", &CameraOptions::NearClipPlane);
    type.Field("FarClipPlane", &CameraOptions::FarClipPlane);
    type.Field("ViewportRect", &CameraOptions::ViewportRect);
    type.Field("Depth", &CameraOptions::Depth);
    type.Field("RenderingPath", &CameraOptions::RenderingPath);
    type.Field("OcclusionCulling", &CameraOptions::OcclusionCulling);
    type.Field("HDR", &CameraOptions::HDR);
    type.Field("MSAA", &CameraOptions::MSAA);
    type.Field("DynamicRes", &CameraOptions::DynamicRes);
}

void MirrorCamera::Describe(Type<MirrorCamera>& type) {
    type.Field("MirrorTarget", &MirrorCamera::MirrorTarget);
    type.Field("SyncOn", &MirrorCamera::SyncOn);
    type.Field("CameraSettings", &MirrorCamera::CameraSettings);
    type.Operation("Sync", &MirrorCamera::Sync);
}

// Fetched once here and then used by `Sync` without a test, so the object needs a `Camera` of its
// own.
void MirrorCamera::OnCreate() {
    _camera = GetComponent<Camera>();
}

void MirrorCamera::OnEnable() {
    if (SyncOn == SyncMethod::OnEnabling) Sync();
}

void MirrorCamera::OnStart() {
    if (SyncOn == SyncMethod::AtStart) Sync();
}

// The target is tested here because `Sync` dereferences it; while it is empty, the frame passes
// without a copy.
void MirrorCamera::OnStep() {
    if (SyncOn == SyncMethod::EveryFrame && MirrorTarget) Sync();
}

void MirrorCamera::Sync() {
    if (!IsActiveAndEnabled()) return;
    const CameraOptions& copy = CameraSettings;
    // Despite its name, `MirrorTarget` is the camera that is read; the one on this object is
    // written.
    Camera& from = *MirrorTarget;
    Camera& to = *_camera;
    if (copy.ClearFlags) to.SetClearMode(from.GetClearMode());
    if (copy.Background) to.SetBackground(from.Background());
    if (copy.CullingMask) to.SetCullingMask(from.CullingMask());
    if (copy.Projection) to.SetProjection(from.Projection());
    if (copy.FOV) to.SetFieldOfView(from.FieldOfView());
    if (copy.NearClipPlane) to.SetNearClip(from.NearClip());
    if (copy.FarClipPlane) to.SetFarClip(from.FarClip());
    if (copy.ViewportRect) to.SetViewportRect(from.ViewportRect());
    if (copy.Depth) to.SetDepth(from.Depth());
    // Hints are written one field at a time, so those without a flag stay as they are.
    if (copy.RenderingPath) to.Hints().renderingPath = from.Hints().renderingPath;
    if (copy.OcclusionCulling) to.Hints().occlusionCulling = from.Hints().occlusionCulling;
    if (copy.HDR) to.Hints().highDynamicRange = from.Hints().highDynamicRange;
    if (copy.MSAA) to.SetAntialiasing(from.Antialiasing());
    if (copy.DynamicRes) to.Hints().dynamicResolution = from.Hints().dynamicResolution;
}

VANTEL_TYPE(MirrorCamera);

} // namespace Pelmar::Venturis
