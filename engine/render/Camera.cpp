/*
 * Maps points and rays between the world, the viewport and screen pixels, and keeps the camera on
 * the render system's list while it is enabled. World points pass through the view matrix, then
 * the projection, then a shift from -1..1 to 0..1; the way back solves the same steps in reverse.
 * Matrices are worked out at each call from the current transform, settings and target size, so
 * there is no cache to refresh.
 */
#include "engine/render/Camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/device/Screen.h"
#include "engine/reflect/Type.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/frame/CameraPass.h"
#include "engine/scene/Transform.h"

namespace Vantel {

void Camera::Describe(Type<Camera>& type) {
    type.Field("clearMode", &Camera::_clearMode);
    type.Field("background", &Camera::_background);
    type.Field("sky", &Camera::_sky);
    type.Field("cullingMask", &Camera::_cullingMask);
    type.Field("depth", &Camera::_depth);
    type.Field("viewportRect", &Camera::_viewportRect);
    type.Field("targetTexture", &Camera::_targetTexture);
    type.Field("antialiasing", &Camera::_antialiasing);
    // This flag lives inside `_hints`, so it goes through a getter and a setter where the others
    // use a member pointer.
    type.Property(
        "dynamicResolution", [](const Camera& camera) { return camera._hints.dynamicResolution; },
        [](Camera& camera, bool allowed) { camera._hints.dynamicResolution = allowed; });
    type.Field("resolutionScale", &Camera::_resolutionScale);
    type.Field("fieldOfView", &Camera::_fieldOfView);
    type.Field("orthographic", &Camera::_orthographic);
    type.Field("orthographicSize", &Camera::_orthographicSize);
    type.Field("nearClip", &Camera::_nearClip);
    type.Field("farClip", &Camera::_farClip);
}
VANTEL_TYPE(Camera);

Handle<Camera> Camera::Main() {
    for (const Handle<Camera>& camera : RenderSystem::Get().Cameras()) {
        if (camera->Object().Tag() == MainTag) return camera;
    }
    return {};
}

void Camera::OnEnable() {
    RenderSystem::Get().Add(*this);
}

void Camera::OnDisable() {
    RenderSystem::Get().Remove(*this);
}

Rect Camera::PixelRect() const {
    const Vec2 size = _targetTexture ? _targetTexture->Size() : Screen::Size();
    // Scales both corners by the target: a viewport of x 0.5 and width 0.5 on 800 pixels covers
    // 400 to 800.
    return Rect::FromCorners(_viewportRect.Min() * size, _viewportRect.Max() * size);
}

float Camera::Aspect() const {
    const Rect pixels = PixelRect();
    // A side below one pixel, or a height that is infinite or NaN, gives 1, so a collapsed
    // viewport does not divide by zero.
    return pixels.width >= 1 && pixels.height >= 1 && std::isfinite(pixels.height) ? pixels.width / pixels.height : 1;
}

Mat4 Camera::Projection() const {
    if (_projection) return *_projection;
    if (_orthographic) {
        const Vec2 half = Vec2{Aspect(), 1} * _orthographicSize;
        return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, _nearClip, _farClip);
    }
    return glm::perspectiveLH_NO(Radians(_fieldOfView), Aspect(), _nearClip, _farClip);
}

Mat4 Camera::WorldToCamera() const {
    // For a unit quaternion the conjugate is the inverse. The position must be turned by it too,
    // as the view matrix moves after it rotates: an unturned camera at z = -10 puts the world's
    // origin at z = 10.
    const Quat back = glm::conjugate(GetTransform().Rotation());
    return Compose(back * -GetTransform().Position(), back, Vec3{1});
}

Vec3 Camera::WorldToViewport(Vec3 point) const {
    const Vec3 local = TransformPoint(WorldToCamera(), point);
    const Vec4 clip = Projection() * Vec4{local, 1};
    // In perspective, w is 0 for points level with the camera, which have no place in the view.
    if (clip.w == 0) return {};
    // z stays the distance in front of the camera, not the clip depth, because `ViewportToWorld`
    // needs it to undo this.
    return {Vec2{clip} / clip.w * 0.5f + 0.5f, local.z};
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    const Vec3 viewport = WorldToViewport(point);
    const Rect pixels = PixelRect();
    return {pixels.Min() + Vec2{viewport} * pixels.Size(), viewport.z};
}

Vec3 Camera::ViewportToWorld(Vec3 point) const {
    // Solved for x and y alone, which is exact where inverting the matrix would lose digits to the far plane.
    const Mat4 projection = Projection();
    // The point straight ahead at this depth gives w and any sideways shift of the projection.
    // With 60 degrees and z = 10, w is 10, so the top edge has clip y 10, and dividing by the
    // scale 1.732 gives a local y of 5.77. Only the x and y scales are read, so a projection set
    // by hand must not mix the two axes.
    const Vec4 onAxis = projection * Vec4{0, 0, point.z, 1};
    const Vec2 clip = (Vec2{point} * 2.0f - 1.0f) * onAxis.w;
    const Vec2 local = (clip - Vec2{onAxis}) / Vec2{projection[0][0], projection[1][1]};
    return GetTransform().Position() + GetTransform().Rotation() * Vec3{local, point.z};
}

Vec3 Camera::ScreenToWorld(Vec3 point) const {
    return ViewportToWorld({ScreenToViewport(point), point.z});
}

Ray Camera::ViewportRay(Vec2 point) const {
    const Vec3 origin = ViewportToWorld({point, _nearClip});
    // A second point one unit deeper gives the direction. It works for both projections: the
    // points spread apart sideways in perspective, and differ in depth alone in an orthographic
    // view.
    return {origin, Normalized(ViewportToWorld({point, _nearClip + 1}) - origin)};
}

Ray Camera::ScreenRay(Vec2 point) const {
    return ViewportRay(ScreenToViewport(point));
}

Vec2 Camera::ScreenToViewport(Vec2 point) const {
    const Rect pixels = PixelRect();
    return (point - pixels.Min()) / pixels.Size();
}

void Camera::Render() {
    RenderSystem::Get().CatchUp(this);
    CameraPass::Run(*this);
}

} // namespace Vantel
