#pragma once

#include "shell/panels/PanelLoader.h"

namespace Pelmar {

class CinematicPreviewController;

/// The home screen, which plays the catalogue's narrative. It does not wait for the pictures.
class PanelLoader_Home final : public PanelLoader {
public:
    static void Describe(Vantel::Type<PanelLoader_Home>& type);

    Vantel::Routine LoadAssets() override;
    void UnloadAssets() override;

private:
    Vantel::Handle<CinematicPreviewController> _cinematicPreview;
};

} // namespace Pelmar
