/*
 * Fills the preview screen from the record assigned to it: the cinemagraph and its audio go to the
 * preview controller, and the title and body are looked up by their localisation keys. Unloading
 * drops the record and the controller's assets together.
 */
#include "shell/panels/PanelLoader_Preview.h"

#include "content/localization/LocalizationService.h"
#include "engine/reflect/Type.h"
#include "shell/panels/CinematicPreviewController.h"

using namespace Vantel;

namespace Pelmar {

void PanelLoader_Preview::PanelComponents::Describe(Type<PanelComponents>& type) {
    type.Field("PreviewTitle", &PanelComponents::PreviewTitle);
    type.Field("PreviewBody", &PanelComponents::PreviewBody);
}

void PanelLoader_Preview::Describe(Type<PanelLoader_Preview>& type) {
    type.Field("_cinematicPreview", &PanelLoader_Preview::_cinematicPreview);
    type.Field("_panel", &PanelLoader_Preview::_panel);
}
VANTEL_TYPE(PanelLoader_Preview);

Routine PanelLoader_Preview::LoadAssets() {
    // Stands before the first use of the record, which the lines below dereference.
    RequireData(Data);
    _cinematicPreview->LoadVideo(Data->PreviewCinemagraph, Data->PreviewAudio);
    _panel.PreviewTitle->SetText(LocalizationService().Get(Data->PreviewTitle));
    _panel.PreviewBody->SetText(LocalizationService().Get(Data->PreviewBody));
    co_await NextFrame{};
}

void PanelLoader_Preview::UnloadAssets() {
    Data = {};
    _cinematicPreview->UnloadAssets();
}

} // namespace Pelmar
