/*
 * Plays sounds by fading them in on an emitter and stops them by fading them out. Ids are first
 * turned into rows of the table, while a bare clip gets a row of its own, and from there both take
 * the same path through PlayRow and StopRow. The base class keeps the record of what is playing; a
 * stop takes the row off that record at once and leaves the emitter to its fade, which disposes of
 * it at the end.
 */
#include "media/audio/AudioService.h"

#include "engine/audio/AudioSource.h"
#include "engine/reflect/Type.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/Log.h"

using namespace Vantel;

namespace Pelmar::Services {

void AudioFile::Describe(Vantel::Type<AudioFile>& type) {
    type.Field("Clip", &AudioFile::Clip);
    type.Field("SFX", &AudioFile::SFX);
    type.Field("Volume", &AudioFile::Volume);
    type.Field("Type", &AudioFile::Type);
    type.Field("Channel", &AudioFile::Channel);
    type.Field("Speaker", &AudioFile::Speaker);
}

void AudioService::SFXTypeDescriptor::Describe(Vantel::Type<SFXTypeDescriptor>& type) {
    type.Field("Type", &SFXTypeDescriptor::Type);
    type.Field("Loop", &SFXTypeDescriptor::Loop);
    type.Field("Background", &SFXTypeDescriptor::Background);
    type.Field("FadeInCurve", &SFXTypeDescriptor::FadeInCurve);
    type.Field("FadeOutCurve", &SFXTypeDescriptor::FadeOutCurve);
    type.Field("FadeTime", &SFXTypeDescriptor::FadeTime);
}

void AudioService::Describe(Type<AudioService>& type) {
    type.Base<SoundPlayer>();
    type.Field("_mixerGroup", &AudioService::_mixerGroup);
    type.Field("_sfxTypeDescriptors", &AudioService::_sfxTypeDescriptors);
    // Play is overloaded, so the cast picks the one that takes an id.
    type.Operation("Play", static_cast<Source (AudioService::*)(SFX)>(&AudioService::Play));
    type.Operation("Stop", &AudioService::Stop);
    type.Operation("StopChannel", &AudioService::StopChannel);
    type.Operation("Mute", &AudioService::Mute);
}
VANTEL_TYPE(AudioService);

Handle<AudioSource> AudioService::Play(SFX media) {
    const Row row = RowOf(media);
    return row ? PlayRow(row) : nullptr;
}

Handle<AudioSource> AudioService::Play(Shared<AudioClip> clip, SFXType type, SFXChannel channel, float volume) {
    // The new row is not put in the table, so each such play has an identity of its own and a
    // lookup by id does not find it.
    return PlayRow(MakeShared<AudioFile>(std::move(clip), SFX::RuntimeClip, volume, type, channel));
}

void AudioService::Stop(SFX media) {
    if (const Row row = RowOf(media)) StopRow(row);
}

void AudioService::Pause(SFX media) {
    // An id without a row gives an empty row, which matches no play, so nothing happens.
    SetPaused(RowOf(media), true);
}

void AudioService::Resume(SFX media) {
    SetPaused(RowOf(media), false);
}

void AudioService::StopChannel(SFXChannel channel) {
    // The list is a copy, so StopRow may take entries off the record during the loop.
    for (const Row& row : PlayingOn(channel)) StopRow(row);
}

void AudioService::PauseChannel(SFXChannel channel) {
    for (const Row& row : PlayingOn(channel)) Pause(row->SFX);
}

void AudioService::ResumeChannel(SFXChannel channel) {
    for (const Row& row : PlayingOn(channel)) Resume(row->SFX);
}

void AudioService::StopAll() {
    for (const Row& row : PlayingRows()) {
        if (RowOf(row->SFX) == row) {
            StopRow(row);
        } else {
            // A bare clip's row is reached by no id: it would play on, a loop for ever, with nothing to stop it.
            for (const Source& source : SourcesOf(row)) Dispose(source);
        }
        Forget(row);
    }
}

void AudioService::PauseAll() {
    for (const Row& row : PlayingRows()) Pause(row->SFX);
}

void AudioService::ResumeAll() {
    for (const Row& row : PlayingRows()) Resume(row->SFX);
}

bool AudioService::IsPlaying(SFX media) const {
    return !SourcesOf(RowOf(media)).empty();
}

bool AudioService::IsPlaying(const Shared<AudioClip>& clip) const {
    // Compares the clip the row was given, not the one on the emitter, which may be a remapped
    // copy.
    return !PlayingRows([&](const AudioFile& file) { return file.Clip == clip; }).empty();
}

AudioService::Row AudioService::RowOf(SFX media) const {
    return FindRow([media](const AudioFile& file) { return file.SFX == media; });
}

std::vector<AudioService::Row> AudioService::PlayingOn(SFXChannel channel) const {
    return PlayingRows([channel](const AudioFile& file) { return file.Channel == channel; });
}

const AudioService::SFXTypeDescriptor* AudioService::DescriptorOf(SFXType type) const {
    const auto place = static_cast<std::size_t>(type);
    // The kind's value is its index: SoundEffect reads entry 0 and Looping entry 1, so a list of
    // one entry has nothing for Looping.
    if (place < _sfxTypeDescriptors.size()) return &_sfxTypeDescriptors[place];
    Log::Error("AudioService has no descriptor for [{}]", EnumName(type));
    return nullptr;
}

AudioService::Source AudioService::PlayRow(const Row& row) {
    const SFXTypeDescriptor* descriptor = row->Clip ? DescriptorOf(row->Type) : nullptr;
    if (!descriptor) return {};

    // Starts at the fade's first value, so the sound is not heard at full volume before the fade
    // has set one. With the default curve that is 0.
    const float volume = descriptor->FadeInCurve.Evaluate(0) * row->Volume;
    const Source source = Emit(row, RemapToSpeaker(row->Clip, row->Speaker), descriptor->Loop, volume);
    source->SetGroup(_mixerGroup);
    StartRoutine(Fading(source, row->Volume, descriptor->FadeTime, descriptor->FadeInCurve));
    return source;
}

void AudioService::StopRow(const Row& row) {
    if (!Object().ActiveInHierarchy()) return;
    // The descriptor is not tested, because a row is on record only after PlayRow has found one;
    // the list must not shrink while sounds play. The sources are read before Forget, which would
    // leave none to find.
    for (const Source& source : SourcesOf(row)) StartRoutine(FadingOut(source, row->Volume, *DescriptorOf(row->Type)));
    Forget(row);
}

// Takes its arguments by value, as a coroutine that outlives its caller must. With a linear rise,
// a volume of 0.8 and a fadeTime of 2, half a second gives 0.25 * 0.8 = 0.2. A fadeTime of 0 skips
// the loop, and so the division.
Routine AudioService::Fading(Source source, float volume, float fadeTime, Curve curve) {
    for (float time = 0; time < fadeTime;) {
        co_await NextFrame{};
        // The emitter may have been destroyed during the wait.
        if (!source) co_return;
        time += Clock::FrameTime();
        source->SetVolume(curve.Evaluate(time / fadeTime) * volume);
    }
    // The last frame mostly overshoots fadeTime, so the end value is set exactly.
    source->SetVolume(curve.Evaluate(1) * volume);
}

Routine AudioService::FadingOut(Source source, float volume, SFXTypeDescriptor descriptor) {
    co_await Fading(source, volume, descriptor.FadeTime, descriptor.FadeOutCurve);
    Dispose(source);
}

} // namespace Pelmar::Services
