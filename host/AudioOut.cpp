/*
 * Writes the mix as 16-bit samples behind a WAV header that is rewritten after each append.
 * `_size` counts the sample bytes so far, and so gives both the place of the next samples and the
 * lengths in the header. A stream that has failed stays failed, which is what makes later appends
 * return at once.
 */
#include "host/AudioOut.h"

#include "engine/audio/AudioDevice.h"
#include "host/ExitStatus.h"

using namespace Vantel;

namespace Halcyra {
namespace {

constexpr std::uint32_t SampleSize = 2;
constexpr std::uint32_t FrameSize = SampleSize * AudioDevice::MixChannels;
constexpr std::uint32_t HeaderSize = 44;

std::string LittleEndian(std::uint32_t value, std::uint32_t size) {
    std::string bytes;
    // The cast keeps the lowest byte and the shift brings down the next: 44 in 4 bytes gives 44,
    // 0, 0, 0.
    for (; bytes.size() < size; value >>= 8) bytes += static_cast<char>(value);
    return bytes;
}

} // namespace

AudioOut::AudioOut(std::filesystem::path file) : _file(std::move(file)), _stream(_file, std::ios::binary) {
    WriteHeader();
    if (!_stream) throw UsageError("Cannot write " + _file.string());
}

void AudioOut::Append(std::span<const float> mix) {
    if (!_stream) return;
    std::string bytes;
    for (const float sample : mix)
        bytes += LittleEndian(RoundToInt(Clamp(sample, -1.0f, 1.0f) * INT16_MAX), SampleSize);
    // The header's lengths have 32 bits. Once the stream is marked as failed, the writes below do
    // nothing and the older header stands.
    if (bytes.size() > UINT32_MAX - HeaderSize - _size) _stream.setstate(std::ios::failbit);

    _stream.seekp(HeaderSize + _size) << bytes;
    _size += static_cast<std::uint32_t>(bytes.size());
    WriteHeader();
    if (!_stream) throw std::runtime_error("Cannot write any more to " + _file.string());
}

void AudioOut::WriteHeader() {
    constexpr std::uint32_t PlainSamples = 1;
    const std::string format = LittleEndian(PlainSamples, 2) + LittleEndian(AudioDevice::MixChannels, 2) +
                               LittleEndian(AudioDevice::MixFrequency, 4) +
                               LittleEndian(AudioDevice::MixFrequency * FrameSize, 4) + LittleEndian(FrameSize, 2) +
                               LittleEndian(SampleSize * 8, 2);
    // The RIFF length leaves out its own first 8 bytes: 1000 bytes of samples give 1036.
    _stream.seekp(0) << "RIFF" << LittleEndian(HeaderSize - 8 + _size, 4) << "WAVE";
    _stream << "fmt " << LittleEndian(format.size(), 4) << format;
    _stream << "data" << LittleEndian(_size, 4) << std::flush;
}

} // namespace Halcyra
