#pragma once

#include "engine/scene/Transform.h"
#include "shell/visualizers/AudioInfo.h"
#include "shell/visualizers/CurveCreator.h"

namespace Vantel {
class ParticleSystem;
}

namespace Pelmar {

/// Shows a range of frequencies as a ring, one node to a bin, and sets off particles when the whole sound is loud.
class SpectrumVisualizer {
public:
    static void Describe(Vantel::Type<SpectrumVisualizer>& type);

    /// It reads `audioInfo` until `Clear`: its manager owns both.
    void Init(const AudioInfo& audioInfo);
    void Clear();
    /// Works out the bins of its frequency range.
    void GetSampleRange();

    void UpdateMotion();
    void UpdateParticleEffect() const;
    void UpdateTargetPos();

    /// The last node takes the first one's bin, which closes the ring.
    int GetFixedSampleIndex(int node) const;
    float GetFixedSampleValue(int node) const;

private:
    const AudioInfo& Audio() const;

    Vantel::Vec2 _frequencyRange; ///< Low and high, in hertz.
    CurveCreator _curveCreator;
    Vantel::Handle<Vantel::Transform> _particleEffctRoot;
    float _loudnessForParticle = 0;

    const AudioInfo* _audioInfo = nullptr;
    int _sampleIndexStart = 0;
    int _sampleIndexEnd = 0;
    std::vector<Vantel::Handle<Vantel::ParticleSystem>> _particleEffects;
};

} // namespace Pelmar
