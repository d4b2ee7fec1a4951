/*
 * Shows the tracking camera's picture in the feed image and, at each step, copies the line's
 * position into the feed's material. The position reaches the material in two stages: a clip sets
 * the property, and the next step passes it on.
 */
#include "shell/panels/PanelLoader_ScanningFloor.h"

#include "engine/reflect/Type.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "media/camera/CameraPostProcessHandler.h"
#include "media/tracking/TrakvaneService.h"

using namespace Vantel;

namespace Pelmar {

void PanelLoader_ScanningFloor::PanelComponents::Describe(Type<PanelComponents>& type) {
    type.Field("_cameraFeed", &PanelComponents::_cameraFeed);
}

void PanelLoader_ScanningFloor::Describe(Type<PanelLoader_ScanningFloor>& type) {
    type.Field("_panel", &PanelLoader_ScanningFloor::_panel);
    // Registered on the loader itself, although the value is stored in the panel struct.
    type.Property("ScanLinePosition", &PanelLoader_ScanningFloor::ScanLinePosition,
                  &PanelLoader_ScanningFloor::SetScanLinePosition);
}
VANTEL_TYPE(PanelLoader_ScanningFloor);

Routine PanelLoader_ScanningFloor::LoadAssets() {
    _trakvaneService = Services::Service::Get<Services::TrakvaneService>();
    const auto postProcess = _trakvaneService->Camera()->GetComponent<CameraPostProcessHandler>();
    postProcess->AssignRenderTextureToRawImage(_panel._cameraFeed);
    // The feed gets a material of its own, so the writes in OnStep() do not alter the one it was
    // given.
    _panel._cameraFeed->SetMaterial(_panel._cameraFeed->GetMaterial()->Copy());
    co_return;
}

void PanelLoader_ScanningFloor::OnStep() {
    _panel._cameraFeed->GetMaterial()->SetFloat(Position, _panel.ScanLinePosition);
}

} // namespace Pelmar
