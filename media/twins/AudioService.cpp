/*
 * Plays and stops sounds by row, and wraps a bare clip in a row of its own so that both kinds take
 * the same path. Playing here ends in PlayRow, which hands the row to the base player, and
 * stopping ends in StopRow.
 */
#include "media/twins/AudioService.h"

#include "engine/audio/AudioClip.h"
#include "engine/reflect/Type.h"

using namespace Vantel;

namespace Pelmar::Venturis {

void AudioFile::Describe(Vantel::Type<AudioFile>& type) {
    type.Field("Clip", &AudioFile::Clip);
    type.Field("SFX", &AudioFile::SFX);
    type.Field("Type", &AudioFile::Type);
    type.Field("Volume", &AudioFile::Volume);
}

void AudioService::Describe(Type<AudioService>& type) {
    type.Base<SoundPlayer>();
    type.Operation("Play", &AudioService::PlayById);
    type.Operation("Stop", &AudioService::StopById);
    type.Operation("StopAll", &AudioService::StopAll);
    type.Operation("EnableListener", &AudioService::EnableListener);
}
VANTEL_TYPE(AudioService);

void AudioService::Play(Audio type, SoundId media) {
    PlayRow(RowOf(type, media));
}

Handle<AudioSource> AudioService::Play(Shared<AudioClip> clip, Audio type) {
    // The made-up row has no id of its own and keeps the default volume of 1.
    return PlayRow(MakeShared<AudioFile>(std::move(clip), SFXType::None, type));
}

void AudioService::Play(Shared<AudioClip> clip, float delay, Audio type) {
    StartRoutine(PlayingAfter(std::move(clip), delay, type));
}

// Takes the clip by value, since the routine outlives the call that starts it. The row is made
// only after the wait, so StopAll does not reach a clip that is still waiting.
Routine AudioService::PlayingAfter(Shared<AudioClip> clip, float delay, Audio type) {
    if (delay > 0) co_await Seconds{delay};
    Play(clip, type);
}

void AudioService::Stop(const Shared<AudioClip>& clip) {
    for (const Row& row : PlayingRows([&](const AudioFile& file) { return file.Clip == clip; })) StopRow(row);
}

void AudioService::StopAll() {
    for (const Row& row : PlayingRows()) StopRow(row);
}

void AudioService::PauseAll() {
    for (const Row& row : PlayingRows()) SetPaused(row, true);
}

void AudioService::ResumeAll() {
    for (const Row& row : PlayingRows()) SetPaused(row, false);
}

AudioService::Row AudioService::RowOf(Audio type, SoundId media) const {
    // Ids are compared by value: within one kind, a member of another enumeration with the value 9
    // finds the same row as `Click`.
    return FindRow([&](const AudioFile& file) { return file.Type == type && file.SFX == media.value; });
}

AudioService::Source AudioService::PlayRow(const Row& row) {
    if (!row || !row->Clip) return {};
    return Emit(row, row->Clip, AudioExtensions::ShouldLoop(row->Type), row->Volume);
}

void AudioService::StopRow(const Row& row) {
    // The sources are looked up by their row, so the row is forgotten last.
    for (const Source& source : SourcesOf(row)) Dispose(source);
    Forget(row);
}

} // namespace Pelmar::Venturis
