#pragma once

#include "core/twins/Service.h"
#include "media/twins/Audio.h"

namespace Vantel {
class AudioClip;
class AudioSource;
} // namespace Vantel

namespace Pelmar::Venturis {

/// What another sound player of this module would offer. `AudioService` is found by its class, and is not one.
class IAudioService : public virtual IService {
public:
    virtual Vantel::Handle<Vantel::AudioSource> Play(Vantel::Shared<Vantel::AudioClip> clip) = 0;
    virtual void Play(Audio type, SoundId media) = 0;
    virtual void Stop(Audio type, SoundId media) = 0;
    virtual void Pause(Audio type, SoundId media) = 0;
    virtual void Resume(Audio type, SoundId media) = 0;
    virtual void StopAll() = 0;
    virtual void PauseAll() = 0;
    virtual void ResumeAll() = 0;
    virtual int CurrentTime() const = 0;
};

} // namespace Pelmar::Venturis
