/*
 * Steps a set of rings that share one sound. A step refreshes the spectrum once, then has each
 * ring move, play its particles and take new targets; before `Init`, after `Clear` and during a
 * pause it does nothing.
 */
#include "shell/visualizers/VisualizerManager.h"

#include "engine/reflect/Type.h"

namespace Pelmar {

void VisualizerManager::Describe(Vantel::Type<VisualizerManager>& type) {
    type.Field("_audioInfo", &VisualizerManager::_audioInfo);
    type.Field("_visualizer", &VisualizerManager::_visualizer);
}
VANTEL_TYPE(VisualizerManager);

void VisualizerManager::Init() {
    _audioInfo.Init();
    // A ring asks the audio data for bin indices right away, so that is initialised first.
    for (SpectrumVisualizer& ring : _visualizer) ring.Init(_audioInfo);
    _inited = true;
}

void VisualizerManager::Clear() {
    _inited = false;
    _audioInfo.Clear();
    for (SpectrumVisualizer& ring : _visualizer) ring.Clear();
}

void VisualizerManager::OnStep() {
    if (!_inited || _pause) return;
    _audioInfo.UpdateSpectrumSamples();
    for (SpectrumVisualizer& ring : _visualizer) {
        ring.UpdateMotion();
        ring.UpdateParticleEffect();
        ring.UpdateTargetPos();
    }
}

} // namespace Pelmar
