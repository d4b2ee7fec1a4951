/*
 * Encodes samples as FLAC by giving libsndfile callbacks that treat a Writer as its file, then
 * returns the bytes gathered there.
 */
#include "tools/packer/sound/Flac.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include <sndfile.h>

namespace Vantel::Sound {
namespace {

/// A growing file in memory.
struct Writer {
    Bytes file;
    sf_count_t position = 0;

    static Writer& Of(void* self) { return *static_cast<Writer*>(self); }
    static sf_count_t Size(void* self) { return std::ssize(Of(self).file); }
    static sf_count_t Tell(void* self) { return Of(self).position; }
    static sf_count_t Seek(sf_count_t offset, int whence, void* self) {
        return Of(self).position = offset + (whence == SEEK_SET ? 0 : whence == SEEK_CUR ? Tell(self) : Size(self));
    }

    static sf_count_t Write(const void* from, sf_count_t count, void* self) {
        Writer& writer = Of(self);
        // A write may go back over bytes already stored, for instance to complete a header, so the
        // file grows only when the write passes its end.
        writer.file.resize(std::max(Size(self), writer.position + count));
        std::copy_n(static_cast<const std::uint8_t*>(from), count, writer.file.begin() + writer.position);
        writer.position += count;
        return count;
    }
};

} // namespace

Bytes EncodeFlac(const AudioSamples& samples) {
    Writer writer;
    SF_VIRTUAL_IO access{Writer::Size, Writer::Seek, nullptr, Writer::Write, Writer::Tell};
    SF_INFO info{
        .samplerate = samples.frequency, .channels = samples.channels, .format = SF_FORMAT_FLAC | SF_FORMAT_PCM_16};
    std::unique_ptr<SNDFILE, decltype(&sf_close)> sound(sf_open_virtual(&access, SFM_WRITE, &info, &writer), sf_close);
    const sf_count_t count = std::ssize(samples.values);
    // The count is of single values, not frames: 100 stereo frames are 200. Writing fewer than
    // asked is a failure too.
    if (!sound || sf_write_float(sound.get(), samples.values.data(), count) != count) {
        throw std::runtime_error{sf_strerror(sound.get())};
    }
    // Closing passes on what the encoder still holds through the callbacks, so it must come before
    // the file is taken.
    sound.reset();
    return std::move(writer.file);
}

} // namespace Vantel::Sound
