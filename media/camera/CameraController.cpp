/*
 * Passes on a camera's rendering stages to hooks that also carry a corner and a size, and changes
 * that camera's layers and target. The corner and size are read when a stage is raised, so a
 * resize counts from the next one.
 */
#include "media/camera/CameraController.h"

#include "engine/reflect/Type.h"
#include "engine/runtime/Log.h"
#include "media/twins/CameraController.h"

using namespace Vantel;

namespace Pelmar::Common {

VANTEL_TYPE(Services::CameraController);
VANTEL_TYPE(Venturis::CameraController);

void CameraController::OnCreate() {
    _camera = GetComponent<Vantel::Camera>();
    Relay(_camera->OnPreCull, PreCullHook);
    Relay(_camera->OnPreRender, PreRenderHook);
    Relay(_camera->OnPostRender, PostRenderHook);
}

void CameraController::Relay(Event<>& stage, Hook& hook) {
    // The subscription outlasts a disabled controller, so the state is tested at each stage.
    stage.Add(this, [this, &hook] {
        if (IsActiveAndEnabled()) hook.Raise(_corner, _size, false);
    });
}

void CameraController::Resize(Vec2 corner, Vec2 size) {
    _corner = corner;
    _size = size;
}

void CameraController::SetLayerShown(std::string_view layerName, bool shown) {
    const std::optional<Layer> layer = ParseEnum<Layer>(layerName);
    if (!layer) return Log::Warning("There is no layer [{}]", layerName);
    const std::uint32_t bit = LayerMask::Of(*layer).bits;
    const std::uint32_t mask = _camera->CullingMask().bits;
    // Only the one bit changes: showing 0010 in 0101 gives 0111, and hiding 0100 gives 0001.
    _camera->SetCullingMask({shown ? mask | bit : mask & ~bit});
}

void CameraController::SetRenderTexture(Shared<RenderTexture> renderTexture) {
    _camera->SetTargetTexture(std::move(renderTexture));
    _camera->Hints().depthTexture = DepthTextureMode::DepthNormals;
}

} // namespace Pelmar::Common
