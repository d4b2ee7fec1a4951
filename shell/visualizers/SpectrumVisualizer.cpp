/*
 * Turns the level of single frequency bins into target positions for the nodes of a curve. `Init`
 * has to come first: it keeps a pointer to the audio data, turns the frequency range into bin
 * indices and sizes the curve by them. The update methods then read the sound through `Audio()`,
 * which throws when there is no pointer, as before `Init` or after `Clear`.
 */
#include "shell/visualizers/SpectrumVisualizer.h"

#include "engine/reflect/Type.h"
#include "engine/render/effects/ParticleSystem.h"

using namespace Vantel;

namespace Pelmar {
namespace {

// Bins are faint; these bring them to the scale of the authored values.
constexpr float AmplitudeScale = 100;
constexpr float LoudnessScale = 1000;

} // namespace

void SpectrumVisualizer::Describe(Type<SpectrumVisualizer>& type) {
    type.Field("_frequencyRange", &SpectrumVisualizer::_frequencyRange);
    type.Field("_curveCreator", &SpectrumVisualizer::_curveCreator);
    type.Field("_particleEffctRoot", &SpectrumVisualizer::_particleEffctRoot);
    type.Field("_loudnessForParticle", &SpectrumVisualizer::_loudnessForParticle);
}

void SpectrumVisualizer::Init(const AudioInfo& audioInfo) {
    _audioInfo = &audioInfo;
    GetSampleRange();
    // One node more than there are bins from start up to, but not including, end. Bins 10 to 14
    // give 14 - 10 + 1 = 5 nodes.
    _curveCreator.Init(_sampleIndexEnd - _sampleIndexStart + 1);

    _particleEffects.clear();
    if (!_particleEffctRoot) return;
    for (const Handle<Transform>& child : _particleEffctRoot->Children()) {
        if (const auto particles = child->GetComponent<ParticleSystem>()) _particleEffects.push_back(particles);
    }
}

void SpectrumVisualizer::Clear() {
    _audioInfo = nullptr;
    _sampleIndexStart = _sampleIndexEnd = 0;
    _curveCreator.Clear();
    _particleEffects.clear();
}

void SpectrumVisualizer::GetSampleRange() {
    _sampleIndexStart = Audio().FrequencyToSampleIndex(TruncateToInt(_frequencyRange.x));
    _sampleIndexEnd = Audio().FrequencyToSampleIndex(TruncateToInt(_frequencyRange.y));
}

void SpectrumVisualizer::UpdateMotion() {
    _curveCreator.RotationModifier();
    _curveCreator.MotionPositionModifier();
}

void SpectrumVisualizer::UpdateParticleEffect() const {
    if (_particleEffects.empty()) return;
    // Measured from bin 0 to that of the highest frequency, not over the ring's own range, so
    // rings of different ranges but equal thresholds fire together.
    const float loudness = Audio().GetLoudness(0, Audio().FrequencyToSampleIndex(Audio().maxFrequency));
    if (loudness * LoudnessScale < _loudnessForParticle) return;
    for (const Handle<ParticleSystem>& particles : _particleEffects) {
        particles->Settings().radius = _curveCreator.CircleRadius();
        particles->Play();
    }
}

void SpectrumVisualizer::UpdateTargetPos() {
    _curveCreator.ScaleCircle(Audio().GetLoudness(_sampleIndexStart, _sampleIndexEnd));
    _curveCreator.PrepareUpdatePos();
    for (int node = 0; node < _curveCreator.SpawnNodeCount(); ++node) {
        _curveCreator.KeyNodeTargetPositionModifier(node, GetFixedSampleValue(node));
    }
    _curveCreator.SmoothCurve();
}

int SpectrumVisualizer::GetFixedSampleIndex(int node) const {
    const int index = _sampleIndexStart + node;
    // With bins 10 to 14, node 3 reads bin 13, while node 4 arrives at 14 and goes back to 14 - 4
    // = 10. Where start and end are the same bin, the single node reads that bin.
    return index < _sampleIndexEnd ? index : index - (_sampleIndexEnd - _sampleIndexStart);
}

float SpectrumVisualizer::GetFixedSampleValue(int node) const {
    return Audio().GetSampleValue(GetFixedSampleIndex(node)) * AmplitudeScale * _curveCreator.baseAmplitudeMultiplier;
}

const AudioInfo& SpectrumVisualizer::Audio() const {
    return _audioInfo ? *_audioInfo : throw EmptyReference{typeid(_audioInfo)};
}

} // namespace Pelmar
