/*
 * Drives a group of audio sources from the timeline and resets the placed ones after they fall
 * silent. OnCreate picks out the sources with a spatial blend above one half, and each step marks
 * those that sound and resets them once they stop. Play and Pause obey the mute flag; fades do
 * not.
 */
#include "shell/emitters/Emitter.h"

#include "engine/audio/AudioClip.h"
#include "engine/reflect/Type.h"
#include "shell/experience/Progression.h"

using namespace Vantel;

namespace Pelmar {

void Emitter::Describe(Type<Emitter>& type) {
    type.Field("_mute", &Emitter::_mute);
    type.Field("_sources", &Emitter::_sources);
}
VANTEL_TYPE(Emitter);

void Emitter::OnCreate() {
    for (const Handle<AudioSource>& source : _sources) {
        if (source->SpatialBlend() > 0.5f) _spatializedSources.push_back({source});
    }
}

void Emitter::OnStep() {
    for (SpatializedAudioSource& placed : _spatializedSources) {
        if (placed.Source->IsPlaying()) {
            placed.NeedToReset = true;
        } else {
            placed.ResetSource();
        }
    }
}

void Emitter::Play(float time) {
    if (_mute) return;
    for (const Handle<AudioSource>& source : _sources) {
        if (!source->Clip() || source->Clip()->Length() < time) continue;
        // The source seeks anew each time, so where it was paused does not matter.
        source->Stop();
        source->SetTime(time);
        source->Play();
    }
}

void Emitter::Pause() {
    if (_mute) return;
    for (const Handle<AudioSource>& source : _sources) source->Pause();
}

void Emitter::FadeAudio(bool fadeUp, float duration) {
    // Two fades at once would fight over the volume.
    _fade.Stop();
    _fade = StartRoutine(FadeAudio_Co(fadeUp, duration));
}

Routine Emitter::FadeAudio_Co(bool fadeUp, float duration) {
    if (_sources.empty()) co_return;
    const float start = _sources.front()->Volume();
    co_await Progressing(duration, [&](float share) {
        // If the first source is at 0.4 and another at 0.9, both are at 0.7 halfway through a fade
        // up.
        for (const Handle<AudioSource>& source : _sources) source->SetVolume(Lerp(start, fadeUp ? 1.0f : 0.0f, share));
    });
}

} // namespace Pelmar
