/*
 * Places a canvas on the screen or in the world, and converts between screen pixels and canvas
 * space. Enabling registers it with the canvas system and its drawing with the render system, and
 * disabling undoes both. Sight lines, screen points and rank all rest on `ViewingCamera`, except
 * for overlays, which need no camera.
 */
#include "engine/canvas/Canvas.h"

#include "engine/canvas/CanvasDrawing.h"
#include "engine/canvas/CanvasScaler.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/canvas/CanvasTree.h"
#include "engine/device/Screen.h"
#include "engine/reflect/Type.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"

namespace Vantel {
namespace {
/// A screen canvas is looked at straight on, from in front of anything that is likely to stick out of it.
constexpr float EyeDistance = 10000;
} // namespace

void Canvas::Describe(Type<Canvas>& type) {
    type.Field("space", &Canvas::_space);
    type.Field("order", &Canvas::_order);
    type.Field("camera", &Canvas::_camera);
    type.Field("distance", &Canvas::_distance);
}
VANTEL_TYPE(Canvas);

Canvas::Canvas() : _tree(std::make_unique<CanvasTree>()), _drawing(std::make_unique<CanvasDrawing>(*this)) {}

// Defined here because the header only declares the tree and the drawing, and deleting them needs
// the full types.
Canvas::~Canvas() = default;

float Canvas::ScaleFactor() const {
    const Handle<CanvasScaler> scaler = _space == CanvasSpace::Screen ? GetComponent<CanvasScaler>() : nullptr;
    return scaler ? scaler->ScaleFor(Screen::Size()) : 1;
}

std::optional<Ray> Canvas::SightLine(Vec2 pixel) const {
    if (!IsOverlay() && !ViewingCamera()) return {};
    // At a scale factor of 2, pixel (200, 100) looks at canvas point (100, 50).
    if (_space == CanvasSpace::Screen) return Ray{{pixel / ScaleFactor(), -EyeDistance}};

    const Ray ray = ViewingCamera()->ScreenRay(pixel);
    const Vec3 origin = GetTransform().ToLocal(ray.origin);
    // Two points are converted and subtracted, so that the canvas's position drops out while its
    // rotation and scale still count.
    return Ray{origin, Normalized(GetTransform().ToLocal(ray.At(1)) - origin)};
}

std::optional<Vec2> Canvas::CanvasToScreen(Vec3 point) const {
    if (!IsOverlay() && !ViewingCamera()) return {};
    if (_space == CanvasSpace::Screen) return Vec2{point} * ScaleFactor();

    const Vec3 seen = ViewingCamera()->WorldToScreen(GetTransform().ToWorld(point));
    return seen.z > 0 ? std::optional{Vec2{seen}} : std::nullopt;
}

std::tuple<float, int, float> Canvas::Rank() const {
    if (IsOverlay()) return {INFINITY, _order, 0};
    const Handle<Camera> camera = ViewingCamera();
    if (!camera) return {-INFINITY, _order, 0};
    // Distances are negated, so that the nearer of two canvases ranks higher: -5 beats -8.
    if (_space == CanvasSpace::Screen) return {camera->Depth(), _order, -_distance};
    const Vec3 center = GetTransform().ToWorld({GetRect().LocalRect().Center(), 0});
    return {camera->Depth(), _order, -glm::distance(center, camera->GetTransform().Position())};
}

void Canvas::FitToScreen() {
    if (_space != CanvasSpace::Screen) return;
    GetRect().SetAnchor(Anchor::BottomLeft);
    // A screen of 1920 by 1080 pixels at a factor of 2 is 960 by 540 units.
    GetRect().SetSizeDelta(Screen::Size() / ScaleFactor());
}

const CanvasTree& Canvas::Tree() {
    _tree->Refresh(GetRect());
    return *_tree;
}

void Canvas::OnEnable() {
    FitToScreen();
    CanvasSystem::Get().Add(*this);
    RenderSystem::Get().Add(*_drawing);
}

void Canvas::OnDisable() {
    CanvasSystem::Get().Remove(*this);
    RenderSystem::Get().Remove(*_drawing);
}

Handle<Camera> Canvas::ViewingCamera() const {
    // If the canvas's own camera is disabled the result is empty; the main one does not step in.
    const Handle<Camera> camera = _camera ? _camera : Camera::Main();
    if (!camera || !camera->IsActiveAndEnabled()) return {};
    // The layer counts only in the world; a screen canvas shows whatever its camera's mask.
    return _space == CanvasSpace::Screen || camera->CullingMask().Has(Object().GetLayer()) ? camera : nullptr;
}

} // namespace Vantel
