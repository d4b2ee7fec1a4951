/*
 * Renders one camera from start to finish: raises its callbacks, gathers what to draw, draws the
 * scene and runs the image effects over the result. The gathered items and effects decide whether
 * the scene goes straight into the camera's target or into a scratch picture. A scratch picture
 * passes from effect to effect, and the last result lands in the target. All steps share one
 * painter, whose current target decides where a draw goes, so the order of the calls matters.
 */
#include "engine/render/frame/CameraPass.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "engine/render/Camera.h"
#include "engine/render/ImageEffect.h"
#include "engine/render/Material.h"
#include "engine/render/Painter.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/Fault.h"
#include "engine/scene/Transform.h"

namespace Vantel {
namespace {

bool ClearsColor(const Camera& camera) {
    return camera.GetClearMode() == ClearMode::Sky || camera.GetClearMode() == ClearMode::SolidColor;
}

bool IsSolid(const DrawItem& item) {
    return item.material && item.material->GetShader()->IsSolid();
}

} // namespace

CameraPass::CameraPass(Camera& camera) : _camera(camera), _system(RenderSystem::Get()), _painter(Painter::Get()) {}

void CameraPass::Run(Camera& camera) {
    // A callback or effect that renders the same camera again comes back here and returns at once,
    // without drawing, instead of recursing.
    if (std::exchange(camera._rendering, true)) return;
    const Painter::Scope restore;
    Contain([&] { CameraPass{camera}.Render(); });
    camera._rendering = false;
}

void CameraPass::Render() {
    // Both callbacks run before Collect, so what their handlers change in the scene or the camera
    // still counts in this picture.
    Contain([&] { _camera.OnPreCull.Raise(); });
    Contain([&] { _camera.OnPreRender.Raise(); });
    Collect();

    const bool smooth = _camera.Antialiasing() && std::ranges::any_of(_list.items, IsSolid);
    const float scale = Scale();
    // Null means drawing straight into the target. A scale of 0.5 needs a scratch picture even
    // without effects or smoothing.
    const Shared<RenderTexture> picture =
        smooth || !_effects.empty() || scale < 1 ? Scratch(true, smooth, scale) : nullptr;
    if (picture) {
        _painter.SetTarget(picture);
        // A camera that keeps the colour beneath it starts from Color::Clear here, because Deliver
        // later lays the picture over what the target already holds.
        _painter.Clear(ClearsColor(_camera) ? _camera.Background() : Color::Clear);
    } else {
        _painter.SetTarget(_camera.TargetTexture(), _camera.ViewportRect());
        if (ClearsColor(_camera)) _painter.Clear(_camera.Background());
        if (_camera.GetClearMode() == ClearMode::Depth) _painter.Clear({});
    }
    DrawScene();
    // Raised before Deliver, so what a handler adds to the scratch picture goes through the
    // effects too.
    Contain([&] { _camera.OnPostRender.Raise(); });
    if (picture) Deliver(picture);
}

void CameraPass::Collect() {
    _list = {&_camera, _camera.CullingMask(), _camera.Projection() * _camera.WorldToCamera()};
    _system.Collect(_list);
    // An effect that leaves the picture alone is dropped here, so that it cannot be the sole
    // reason for a scratch picture.
    std::ranges::copy_if(ImageEffect::ActiveOn(_camera), std::back_inserter(_effects),
                         [](const Handle<ImageEffect>& effect) { return !effect->LeavesPictureAlone(); });
}

void CameraPass::DrawScene() {
    const Vec3 eye = _camera.GetTransform().Position();
    _painter._view = {_list.worldToClip, eye, static_cast<float>(Clock::Now()), {}, true};
    if (!_painter.IsDrawing()) return;

    _painter._view.lights = _system.LightsFor(_list.layers, eye);
    const Material* sky = _camera.GetClearMode() == ClearMode::Sky ? _camera.Sky().Get() : nullptr;
    // A sky that shows a picture drawn in this frame, such as an AR camera's, comes after the solids, behind them:
    // that picture may still be in the making, and they need not wait for it. Behind needs a depth to go by.
    const bool depth = !_painter._target || _painter._target->Options().depth;
    // The cast gives null for a null pointer as well as for another kind of texture; in both cases
    // the sky is drawn first.
    const bool skyBehind = sky && depth && dynamic_cast<const RenderTexture*>(sky->MainTexture().Get());
    if (sky && !skyBehind) _painter.DrawSky(_camera);
    _painter.Draw(_list, _camera.ReplacementShader(), skyBehind ? &_camera : nullptr);
}

// Each effect reads the result of the one before. With two effects and a covered target, the first
// draws into a scratch texture and the second straight into the target, which ends the work.
// Otherwise the last result still has to be copied or laid over.
void CameraPass::Deliver(Shared<RenderTexture> picture) {
    for (std::size_t i = 0; i < _effects.size(); ++i) {
        const bool direct = i + 1 == _effects.size() && CoversTarget();
        const Shared<RenderTexture> destination = direct ? _camera.TargetTexture() : Scratch(false, false);
        _painter.SetTarget(destination);
        if (!direct) _painter.Clear(Color::Clear);
        Contain([&] { _effects[i]->OnRenderImage(picture, destination); });
        if (direct) return;
        picture = destination;
    }
    // Pixel goes to pixel, and not filtering saves a third of the time; a smaller picture is filtered as it stretches.
    if (Scale() == 1) picture->SetFilter(TextureFilter::Point);
    if (CoversTarget()) return _painter.Blit(picture, _camera.TargetTexture());
    _painter.SetTarget(_camera.TargetTexture(), _camera.ViewportRect());
    if (ClearsColor(_camera)) _painter.Clear(Color::Clear);
    _painter.Overlay(picture);
}

// Both conditions are needed to write over the whole target: a partial viewport must spare the
// pixels around it, and a camera that does not clear colour must spare those beneath.
bool CameraPass::CoversTarget() const {
    return ClearsColor(_camera) && _camera.ViewportRect() == Painter::Whole;
}

float CameraPass::Scale() const {
    const float scale = _camera.ResolutionScale();
    if (!_camera.Hints().dynamicResolution || !std::isfinite(scale)) return 1;
    return Clamp(scale, 0.25f, 1.0f);
}

Shared<RenderTexture> CameraPass::Scratch(bool depth, bool multisampled, float scale) const {
    const bool exact = _camera.TargetTexture() && _camera.TargetTexture()->Options().exact;
    return _system.Scratch(_camera.PixelRect().Size() * scale, {depth, exact, multisampled});
}

} // namespace Vantel
