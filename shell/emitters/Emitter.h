#pragma once

#include "shell/emitters/SpatializedAudioSource.h"

namespace Pelmar {

/// Plays its sources in step with the timeline of its experience. A placed source belongs on an object of its own,
/// since that object is switched off and on whenever the source falls silent.
class Emitter : public Vantel::Component {
public:
    static void Describe(Vantel::Type<Emitter>& type);

    /// From that second of the director's time. A clip that has ended by then stays silent.
    virtual void Play(float time);
    virtual void Pause();

    /// Takes every source from the first one's volume to full or to silence.
    void FadeAudio(bool fadeUp, float duration);
    Vantel::Routine FadeAudio_Co(bool fadeUp, float duration);

protected:
    void OnCreate() override;
    void OnStep() override;

    bool _mute = false;
    std::vector<Vantel::Handle<Vantel::AudioSource>> _sources;

private:
    std::vector<SpatializedAudioSource> _spatializedSources;
    Vantel::RoutineHandle _fade;
};

} // namespace Pelmar
