/*
 * Hands the catalogue's narrative pictures and sound to the preview controller when the screen
 * loads, and has that controller unload them when the screen goes.
 */
#include "shell/panels/PanelLoader_Home.h"

#include "engine/reflect/Type.h"
#include "shell/catalogue/ResourceService.h"
#include "shell/panels/CinematicPreviewController.h"

using namespace Vantel;

namespace Pelmar {

void PanelLoader_Home::Describe(Type<PanelLoader_Home>& type) {
    type.Field("_cinematicPreview", &PanelLoader_Home::_cinematicPreview);
}
VANTEL_TYPE(PanelLoader_Home);

Routine PanelLoader_Home::LoadAssets() {
    const auto& narrative = ResourceService().GetNarrativeAssets();
    _cinematicPreview->LoadVideo(narrative.NarrativeAssets, narrative.NarrativeAudio);
    // With nothing awaited above, this statement is what makes the body a coroutine.
    co_return;
}

void PanelLoader_Home::UnloadAssets() {
    _cinematicPreview->UnloadAssets();
}

} // namespace Pelmar
