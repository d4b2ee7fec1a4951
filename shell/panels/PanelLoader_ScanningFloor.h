#pragma once

#include "engine/canvas/RawImage.h"
#include "shell/panels/PanelLoader.h"

namespace Pelmar {

namespace Services {
class TrakvaneService;
}

/// The floor scan: the AR camera's picture, with a line of light sweeping over it.
class PanelLoader_ScanningFloor final : public PanelLoader {
public:
    struct PanelComponents {
        static void Describe(Vantel::Type<PanelComponents>& type);

        float ScanLinePosition = 0; ///< A share of the picture's height, driven by a clip.
        Vantel::Handle<Vantel::RawImage> _cameraFeed;
    };

    /// The property of the feed's material that takes the line's position.
    static constexpr std::string_view Position = "_Position";

    static void Describe(Vantel::Type<PanelLoader_ScanningFloor>& type);

    Vantel::Routine LoadAssets() override;
    void UnloadAssets() override {}

private:
    void OnStep() override;
    float ScanLinePosition() const { return _panel.ScanLinePosition; }
    void SetScanLinePosition(float position) { _panel.ScanLinePosition = position; }

    PanelComponents _panel;
    Vantel::Handle<Services::TrakvaneService> _trakvaneService;
};

} // namespace Pelmar
