#pragma once

#include "shell/visualizers/SpectrumVisualizer.h"

namespace Pelmar {

/// Draws the spectrum of one source as pulsing rings, between `Init` and `Clear`.
class VisualizerManager final : public Vantel::Component {
public:
    static void Describe(Vantel::Type<VisualizerManager>& type);

    /// The source must have its clip by now.
    void Init();
    void Clear();
    /// Freezes the rings. Enabling the component ends a pause.
    void SetPaused(bool paused) { _pause = paused; }

private:
    void OnEnable() override { _pause = false; }
    void OnStep() override;

    AudioInfo _audioInfo;
    std::vector<SpectrumVisualizer> _visualizer;
    bool _pause = false;
    bool _inited = false;
};

} // namespace Pelmar
