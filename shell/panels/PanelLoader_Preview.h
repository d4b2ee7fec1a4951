#pragma once

#include "engine/canvas/Text.h"
#include "shell/catalogue/ExperienceData.h"
#include "shell/panels/PanelLoader.h"

namespace Pelmar {

class CinematicPreviewController;

/// The screen that introduces one experience. It forgets its record on unloading, so each entry needs one assigned.
class PanelLoader_Preview final : public PanelLoader {
public:
    struct PanelComponents {
        static void Describe(Vantel::Type<PanelComponents>& type);

        Vantel::Handle<Vantel::Text> PreviewTitle;
        Vantel::Handle<Vantel::Text> PreviewBody;
    };

    static void Describe(Vantel::Type<PanelLoader_Preview>& type);

    void AssignData(Vantel::Shared<ExperienceData> data) { Data = std::move(data); }
    Vantel::Routine LoadAssets() override;
    void UnloadAssets() override;

    Vantel::Shared<ExperienceData> Data;

private:
    Vantel::Handle<CinematicPreviewController> _cinematicPreview;
    PanelComponents _panel;
};

} // namespace Pelmar
