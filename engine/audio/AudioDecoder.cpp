/*
 * Decodes a sound file in memory to interleaved floats with libsndfile. `Reader` plays the part of
 * the file behind the library's callbacks, which hand it back as an untyped pointer, and
 * `DecodeAudio` takes blocks of frames until none come. A file that cannot be opened or passes a
 * limit gives an empty result.
 */
#include "engine/audio/AudioDecoder.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include <sndfile.h>

namespace Vantel {
namespace {

constexpr std::size_t MaxValues = 64 << 20; // Twelve minutes of stereo.
constexpr int MaxFrequency = 384000;
constexpr sf_count_t BlockFrames = 8192;

/// A file in memory, as libsndfile wants to see one.
struct Reader {
    std::string_view file;
    sf_count_t position = 0;

    static Reader& Of(void* self) { return *static_cast<Reader*>(self); }
    static sf_count_t Size(void* self) { return std::ssize(Of(self).file); }
    static sf_count_t Tell(void* self) { return Of(self).position; }

    static sf_count_t Seek(sf_count_t offset, int whence, void* self) {
        // Clamping the offset and not the sum avoids overflow and keeps the position within the
        // file. In 100 bytes, from 40, a step of -50 lands on 0 and one of 90 on 100.
        const sf_count_t origin = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? Tell(self) : Size(self);
        return Of(self).position = origin + std::clamp(offset, -origin, Size(self) - origin);
    }

    static sf_count_t Read(void* into, sf_count_t count, void* self) {
        Reader& reader = Of(self);
        // `copy` throws for a position past the end, which `Seek` rules out; at the end it gives
        // 0.
        const auto read = static_cast<sf_count_t>(reader.file.copy(static_cast<char*>(into), count, reader.position));
        reader.position += read;
        return read;
    }
};

} // namespace

std::optional<AudioSamples> DecodeAudio(ByteView file) {
    Reader reader{AsText(file)};
    // No write callback is needed, as the file is opened only for reading.
    SF_VIRTUAL_IO access{Reader::Size, Reader::Seek, Reader::Read, nullptr, Reader::Tell};
    SF_INFO info{};
    const std::unique_ptr<SNDFILE, decltype(&sf_close)> sound(sf_open_virtual(&access, SFM_READ, &info, &reader),
                                                              sf_close);
    if (!sound || info.channels > AudioSamples::MaxChannels || info.samplerate > MaxFrequency) return std::nullopt;

    // The length in the header is not trusted: the samples are read until they end.
    AudioSamples samples{info.channels, info.samplerate};
    std::vector<float> block(BlockFrames * info.channels);
    while (const sf_count_t frames = sf_readf_float(sound.get(), block.data(), BlockFrames)) {
        // Tested before the block is added, so a sound may end up to one block above the limit.
        if (frames < 0 || samples.values.size() > MaxValues) return std::nullopt;
        samples.values.insert(samples.values.end(), block.begin(), block.begin() + frames * info.channels);
    }
    if (const int encoding = info.format & SF_FORMAT_SUBMASK;
        encoding == SF_FORMAT_FLOAT || encoding == SF_FORMAT_DOUBLE) {
        // Files that store floats can hold NaN or values beyond 1, while integer ones are scaled
        // into range by the library. NaN is tested apart because `clamp` would let it through.
        for (float& value : samples.values) value = std::isnan(value) ? 0 : std::clamp(value, -1.0f, 1.0f);
    }
    return samples;
}

} // namespace Vantel
