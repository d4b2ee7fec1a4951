#pragma once

#include "engine/canvas/RawImage.h"
#include "engine/render/effects/Glow.h"
#include "shell/visualizers/VisualizerData.h"

/// Shows the picture of the camera beside it, with that camera's glow, on a screen.
class VisualizerRenderer final : public Vantel::Component {
public:
    static constexpr int TextureSize = 1024;

    static void Describe(Vantel::Type<VisualizerRenderer>& type);

private:
    void OnCreate() override { _glow = GetComponent<Vantel::Glow>(); }
    void OnStart() override;
    void OnStep() override;

    Vantel::Handle<Vantel::RawImage> _rawImage;
    Vantel::Shared<Pelmar::VisualizerData> _visualizerData;
    Vantel::Handle<Vantel::Glow> _glow;
};
