/*
 * Turns operations that a binding can call by name into calls on the module's audio services. It
 * keeps no state: each call goes straight through `Service::Invoke`, and the sounds themselves are
 * left to the services. The operations for one kind of audio all end in `Play` or `Stop` here.
 */
#include "venturis/helpers/PlayAudio.h"

#include "core/twins/Service.h"
#include "engine/reflect/Type.h"
#include "media/twins/AudioService.h"

using namespace Vantel;

namespace Pelmar::Venturis {

// `Play` and `Stop` need both a kind and a sound from the binding; the eight narrower ones fix the
// kind and need just the sound.
void PlayAudio::Describe(Type<PlayAudio>& type) {
    type.Operation("Play", &PlayAudio::Play);
    type.Operation("Stop", &PlayAudio::Stop);
    type.Operation("PlaySoundEffect", &PlayAudio::PlaySoundEffect);
    type.Operation("StopSoundEffect", &PlayAudio::StopSoundEffect);
    type.Operation("PlayMusic", &PlayAudio::PlayMusic);
    type.Operation("StopMusic", &PlayAudio::StopMusic);
    type.Operation("PlayBackground", &PlayAudio::PlayBackground);
    type.Operation("StopBackground", &PlayAudio::StopBackground);
    type.Operation("PlayVoiceOver", &PlayAudio::PlayVoiceOver);
    type.Operation("StopVoiceOver", &PlayAudio::StopVoiceOver);
    type.Operation("StopAll", &PlayAudio::StopAll);
    type.Operation("PauseAll", &PlayAudio::PauseAll);
    type.Operation("ResumeAll", &PlayAudio::ResumeAll);
}

void PlayAudio::Play(Audio type, SFXType sfx) const {
    Service::Invoke<AudioService>([=](AudioService& audio) { audio.Play(type, sfx); });
}

void PlayAudio::Stop(Audio type, SFXType sfx) const {
    Service::Invoke<AudioService>([=](AudioService& audio) { audio.Stop(type, sfx); });
}

// With no arguments to pass on, the member function itself serves as the action, as in the next
// two.
void PlayAudio::StopAll() const {
    Service::Invoke<AudioService>(&AudioService::StopAll);
}

void PlayAudio::PauseAll() const {
    Service::Invoke<AudioService>(&AudioService::PauseAll);
}

void PlayAudio::ResumeAll() const {
    Service::Invoke<AudioService>(&AudioService::ResumeAll);
}

VANTEL_TYPE(PlayAudio);

} // namespace Pelmar::Venturis
