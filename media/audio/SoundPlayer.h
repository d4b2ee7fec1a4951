#pragma once

#include "core/services/Service.h"

namespace Vantel {
class AudioClip;
class AudioListener;
class AudioSource;
} // namespace Vantel

namespace Pelmar::Common {

/// What the two audio services share: a sound table, an emitter object for each play, and the record of which rows are
/// playing. Rows are told apart by identity, so a row made for a bare clip is never mistaken for another.
///
/// The audio listener stands on the service's own object.
template <class Copy, class AudioFile>
class SoundPlayer : public Service<Copy> {
public:
    static void Describe(Vantel::Type<SoundPlayer>& type);

    /// Also fails the build of a scene whose service has no listener beside it, which `Mute` would never reach.
    void Check() const override;

protected:
    using Row = Vantel::Shared<AudioFile>;
    using Source = Vantel::Handle<Vantel::AudioSource>;
    using RowTest = std::function<bool(const AudioFile&)>;

    void Setup() override;

    /// The first such row of the table; empty without one.
    Row FindRow(const RowTest& test) const;
    /// Both are snapshots.
    std::vector<Row> PlayingRows(const RowTest& test = {}) const;
    std::vector<Source> SourcesOf(const Row& row) const;

    /// Starts `clip` on a new emitter, as a play of `row`. Unless it loops, it goes once it has played for its length.
    Source Emit(const Row& row, const Vantel::Shared<Vantel::AudioClip>& clip, bool loop, float volume);
    void SetPaused(const Row& row, bool paused) const;
    /// The row no longer counts as playing; its emitters are now the caller's to `Dispose` of.
    void Forget(const Row& row);
    static void Dispose(const Source& source);

    void SetListening(bool listening) const;

private:
    struct Playing {
        Row row;
        Source source;
    };

    void SetTable(const std::vector<AudioFile>& table);
    Vantel::Routine Finishing(Source source, float length);

    std::vector<Row> _audioFiles;
    std::vector<Playing> _activeAudio;
    Vantel::Handle<Vantel::AudioListener> _listener;
};

} // namespace Pelmar::Common
