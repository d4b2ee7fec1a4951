/*
 * Holds the sound table as shared rows and a record that pairs each play's row with its source.
 * Emit adds to the record, and a play leaves it either through Finishing, when its time is up, or
 * through Forget, when the caller takes it over. Whichever takes the entry off is the one to
 * dispose of the emitter, so a natural end and a fade do not both do it.
 */
#include "media/audio/SoundPlayer.h"

#include <fmt/core.h>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/reflect/Data.h"
#include "engine/reflect/Type.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/runtime/Clock.h"
#include "engine/scene/Transform.h"
#include "media/audio/AudioService.h"
#include "media/twins/AudioService.h"

using namespace Vantel;

namespace Pelmar::Common {

template <class Copy, class AudioFile>
void SoundPlayer<Copy, AudioFile>::Describe(Type<SoundPlayer>& type) {
    type.template Shorthand<std::vector<AudioFile>>("_audioFiles", &SoundPlayer::SetTable);
}

template <class Copy, class AudioFile>
void SoundPlayer<Copy, AudioFile>::SetTable(const std::vector<AudioFile>& table) {
    _audioFiles.clear();
    // Each entry becomes an object of its own, since rows are compared by pointer. A row that is
    // still playing when the table is replaced lives on in the record, but FindRow no longer gives
    // it.
    for (const AudioFile& file : table) _audioFiles.push_back(MakeShared<AudioFile>(file));
}

template <class Copy, class AudioFile>
void SoundPlayer<Copy, AudioFile>::Setup() {
    _listener = this->template GetComponent<AudioListener>();
}

template <class Copy, class AudioFile>
void SoundPlayer<Copy, AudioFile>::Check() const {
    Service<Copy>::Check();
    if (!this->template GetComponent<AudioListener>()) {
        throw DataError(fmt::format("{} needs an AudioListener on its own object", TypeName(typeid(*this))));
    }
}

template <class Copy, class AudioFile>
auto SoundPlayer<Copy, AudioFile>::FindRow(const RowTest& test) const -> Row {
    const auto found = std::ranges::find_if(_audioFiles, [&](const Row& row) { return test(*row); });
    return found == _audioFiles.end() ? nullptr : *found;
}

template <class Copy, class AudioFile>
auto SoundPlayer<Copy, AudioFile>::PlayingRows(const RowTest& test) const -> std::vector<Row> {
    std::vector<Row> rows;
    for (const Playing& play : _activeAudio) {
        // A row played three times over is listed once, so a caller that then asks for its sources
        // does not handle them three times.
        if ((!test || test(*play.row)) && std::ranges::count(rows, play.row) == 0) rows.push_back(play.row);
    }
    return rows;
}

template <class Copy, class AudioFile>
auto SoundPlayer<Copy, AudioFile>::SourcesOf(const Row& row) const -> std::vector<Source> {
    std::vector<Source> sources;
    for (const Playing& play : _activeAudio) {
        // Passes over plays whose source is already gone.
        if (play.row == row && play.source) sources.push_back(play.source);
    }
    return sources;
}

template <class Copy, class AudioFile>
auto SoundPlayer<Copy, AudioFile>::Emit(const Row& row, const Shared<AudioClip>& clip, bool loop, float volume)
    -> Source {
    const Handle<SceneObject> emitter = SceneObject::Create("SoundEmitter_" + clip->Name(), &this->GetTransform());
    const Source source = emitter->AddComponent<AudioSource>();
    source->SetClip(clip);
    source->SetLoop(loop);
    source->SetVolume(volume);
    source->Play();
    // Recorded before Finishing starts, because that routine looks for this entry to know whether
    // the play is still its own.
    _activeAudio.push_back({row, source});
    if (!loop) this->StartRoutine(Finishing(source, clip->Length()));
    return source;
}

// Adds up only the frames in which the source is not paused: a clip of 2 seconds that is paused
// for 5 goes about 7 seconds after it began. It waits at least one frame, even for a clip of no
// length.
template <class Copy, class AudioFile>
Routine SoundPlayer<Copy, AudioFile>::Finishing(Source source, float length) {
    float played = 0;
    do {
        co_await NextFrame{};
        if (source && !source->IsPaused()) played += Clock::FrameTime();
    } while (source && played < length);

    // Nothing erased means that Forget came first; the emitter then belongs to a fade, and
    // disposing of it here would cut that short.
    if (std::erase_if(_activeAudio, [&](const Playing& play) { return play.source == source; }) > 0) Dispose(source);
}

template <class Copy, class AudioFile>
void SoundPlayer<Copy, AudioFile>::SetPaused(const Row& row, bool paused) const {
    for (const Source& source : SourcesOf(row)) paused ? source->Pause() : source->Resume();
}

template <class Copy, class AudioFile>
void SoundPlayer<Copy, AudioFile>::Forget(const Row& row) {
    // Drops all plays of the row together, so callers collect the sources they need beforehand.
    std::erase_if(_activeAudio, [&](const Playing& play) { return play.row == row; });
}

template <class Copy, class AudioFile>
void SoundPlayer<Copy, AudioFile>::Dispose(const Source& source) {
    if (!source) return;
    source->Stop();
    source->Object().Destroy();
}

template <class Copy, class AudioFile>
void SoundPlayer<Copy, AudioFile>::SetListening(bool listening) const {
    // Works on the listener and leaves the sources alone, so Finishing goes on counting while
    // muted.
    if (_listener) _listener->SetEnabled(listening);
}

// The members are defined in this source file, so another pair of arguments needs its own line
// here to link.
template class SoundPlayer<HostCopy, Services::AudioFile>;
template class SoundPlayer<Venturis::VenturisCopy, Venturis::AudioFile>;

} // namespace Pelmar::Common
