/*
 * Keeps a set of OpenAL sources in step with the engine's list of voices. Follow releases the
 * sources of voices that are gone, starts new ones and updates the rest, and moves a source only
 * when it has strayed too far from its voice's position. Buffers are shared between voices with
 * the same samples and are dropped once nobody holds those samples. A loopback context is then
 * rendered into memory by Render, where one for speakers plays by itself.
 */
#include "backends/openal/OpenAlContext.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <numeric>
#include <string_view>

#include <unistd.h>

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

namespace Vantel {
namespace {

/// How far, in seconds, the speakers may stray from the engine's clock before they are put back.
constexpr double MaxDrift = 0.3;

// Owns the device from here on: it passes to the new context object, or is closed if no context
// can be made.
std::unique_ptr<OpenAlContext> Open(ALCdevice* device, const ALCint* attributes) {
    if (!device) return nullptr;
    if (ALCcontext* context = alcCreateContext(device, attributes)) {
        return std::make_unique<OpenAlContext>(device, context);
    }
    alcCloseDevice(device);
    return nullptr;
}

ALenum FormatOf(int channels) {
    switch (channels) {
        case 1: return AL_FORMAT_MONO_FLOAT32;
        case 2: return AL_FORMAT_STEREO_FLOAT32;
        case 4: return AL_FORMAT_QUAD32;
        case 6: return AL_FORMAT_51CHN32;
        case 7: return AL_FORMAT_61CHN32;
        case 8: return AL_FORMAT_71CHN32;
        default: return AL_NONE;
    }
}

// Averages each frame, so it cannot grow louder than its loudest channel: 0.3, 0.6 and 0.9 become
// 0.6.
AudioSamples MixedToMono(const AudioSamples& samples) {
    AudioSamples mono{1, samples.frequency};
    for (auto frame = samples.values.begin(); frame != samples.values.end(); frame += samples.channels) {
        mono.values.push_back(std::accumulate(frame, frame + samples.channels, 0.0f) / samples.channels);
    }
    return mono;
}

void Upload(ALuint buffer, const AudioSamples& samples) {
    const ALenum format = FormatOf(samples.channels);
    // Layouts without a format, such as three channels, are uploaded as mono. That has a format,
    // so this recurs only once.
    if (format == AL_NONE) return Upload(buffer, MixedToMono(samples));
    const std::span values(samples.values);
    alBufferData(buffer, format, values.data(), static_cast<ALsizei>(values.size_bytes()), samples.frequency);
}

/// OpenAL knows spread only as the angle that a sphere fills; beyond half a turn the listener is inside the sphere.
void Place(ALuint source, const Voice& voice) {
    // At distance 1 a sphere of radius r fills an angle of 2 asin(r): a spread of 60 degrees gives
    // 0.5, and 180 gives 1.
    const float radius = std::sin(Radians(std::min(voice.spread, 180.0f)) / 2);
    // Past 180 the sphere keeps its size and moves towards the listener: 270 gives 0.5, and 360
    // puts it right on them.
    const float distance = std::min(1.0f, (360 - voice.spread) / 180);
    const Vec3 position = voice.direction * distance;
    alSourcef(source, AL_SOURCE_RADIUS, radius);
    alSource3f(source, AL_POSITION, position.x, position.y, -position.z); // OpenAL is right-handed.
}

void Apply(ALuint source, const Voice& voice) {
    alSourcei(source, AL_LOOPING, voice.loop);
    alSourcef(source, AL_PITCH, voice.pitch);
    alSourcef(source, AL_GAIN, voice.gain);
    alSourcei(source, AL_SOURCE_SPATIALIZE_SOFT, voice.placed);
    if (voice.placed) Place(source, voice);
}

void PlayFromPosition(ALuint source, const Voice& voice) {
    alSourceRewind(source);
    // The offset counts sample frames: 1.5 seconds at 44100 Hz is 66150.
    alSourcei(source, AL_SAMPLE_OFFSET, static_cast<ALint>(voice.position * voice.samples->frequency));
    alSourcePlay(source);
}

bool HasDrifted(ALuint source, const Voice& voice) {
    ALint state = 0;
    float heard = 0;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    alGetSourcef(source, AL_SEC_OFFSET, &heard);
    const double length = voice.samples->Seconds();
    // A stopped source reports offset 0, so it counts as having reached its end. Otherwise a sound
    // that finished on time would look far astray and be started again.
    const double gap = std::abs((state == AL_STOPPED ? length : heard) - voice.position);
    // A loop is measured the short way round: in one of 10 seconds, 9.9 heard against 0.1 wanted
    // is a gap of 0.2, not 9.8.
    return (voice.loop ? std::min(gap, length - gap) : gap) > MaxDrift;
}

/// Opens the speakers with standard error caught, and passes on what others wrote meanwhile. Without a sound card
/// the sound libraries write a screenful of their own, where the caller says it in one line.
ALCdevice* OpenSpeakersQuietly() {
    // Text already buffered must go to the real standard error, not into the catch.
    std::fflush(stderr);
    FILE* caught = std::tmpfile();
    const int kept = dup(STDERR_FILENO);
    // If any step of the redirection fails, the device is opened with nothing caught.
    if (!caught || kept < 0 || dup2(fileno(caught), STDERR_FILENO) < 0) {
        if (caught) std::fclose(caught);
        if (kept >= 0) close(kept);
        return alcOpenDevice(nullptr);
    }
    ALCdevice* device = alcOpenDevice(nullptr);
    // Flushed before the descriptor is put back, so that text buffered meanwhile still lands in
    // the file.
    std::fflush(stderr);
    dup2(kept, STDERR_FILENO);
    close(kept);

    std::rewind(caught);
    std::array<char, 4096> line{};
    while (std::fgets(line.data(), line.size(), caught)) {
        const std::string_view text = line.data();
        // The libraries' lines are dropped only when opening failed; with a device they are passed
        // on like all others.
        if (device || !(text.starts_with("ALSA lib ") || text.starts_with("AL lib: "))) std::fputs(line.data(), stderr);
    }
    std::fclose(caught);
    return device;
}

} // namespace

std::unique_ptr<OpenAlContext> OpenAlContext::ForSpeakers() {
    return Open(OpenSpeakersQuietly(), nullptr);
}

std::unique_ptr<OpenAlContext> OpenAlContext::ForLoopback() {
    // Pairs of name and value, ended by 0. The format must agree with what Render is handed:
    // interleaved floats in stereo.
    constexpr std::array<ALCint, 11> Attributes{ALC_FREQUENCY,
                                                AudioDevice::MixFrequency, //
                                                ALC_FORMAT_CHANNELS_SOFT,
                                                ALC_STEREO_SOFT, //
                                                ALC_FORMAT_TYPE_SOFT,
                                                ALC_FLOAT_SOFT, //
                                                ALC_HRTF_SOFT,
                                                ALC_FALSE, //
                                                ALC_OUTPUT_LIMITER_SOFT,
                                                ALC_TRUE, //
                                                0};
    return Open(alcLoopbackOpenDeviceSOFT(nullptr), Attributes.data());
}

OpenAlContext::OpenAlContext(ALCdevice* device, ALCcontext* context) : _device(device), _context(context) {
    alcMakeContextCurrent(_context);
    // Distance must not change loudness: Place uses it to express spread, and the gain comes from
    // the voice alone.
    alDistanceModel(AL_NONE);
}

OpenAlContext::~OpenAlContext() {
    alcMakeContextCurrent(_context);
    // Sources go before buffers, since OpenAL refuses to delete a buffer that a source still uses.
    ReleaseAllBut({});
    for (const auto& [samples, buffer] : _buffers) alDeleteBuffers(1, &buffer);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(_context);
    alcCloseDevice(_device);
}

void OpenAlContext::Follow(std::span<const Voice> voices) {
    // Speakers and loopback may both exist, and AL calls act on whichever context is current.
    alcMakeContextCurrent(_context);
    // Released first, so that the sources set free can serve new voices in this same call.
    ReleaseAllBut(voices);
    for (const Voice& voice : voices) {
        const auto known = _sources.find(voice.id);
        if (known == _sources.end()) {
            Start(voice);
            continue;
        }
        Apply(known->second.name, voice);
        if (HasDrifted(known->second.name, voice)) PlayFromPosition(known->second.name, voice);
    }
}

void OpenAlContext::Render(std::span<float> frames) {
    alcRenderSamplesSOFT(_device, frames.data(), static_cast<ALCsizei>(frames.size() / AudioDevice::MixChannels));
}

void OpenAlContext::Start(const Voice& voice) {
    ALuint source = 0;
    alGenSources(1, &source);
    // Nothing is recorded for the voice, so the next Follow tries again.
    if (source == 0) return; // All are taken: the voice stays unheard until one is free.
    // Holding the samples here keeps their buffer from expiring while the source uses it.
    _sources[voice.id] = {source, voice.samples};
    alSourcei(source, AL_BUFFER, static_cast<ALint>(BufferOf(voice.samples)));
    Apply(source, voice);
    PlayFromPosition(source, voice);
}

ALuint OpenAlContext::BufferOf(const std::shared_ptr<const AudioSamples>& samples) {
    ALuint& buffer = _buffers[samples];
    // The map creates a missing entry as 0, which OpenAL reserves for no buffer, so it marks
    // samples not uploaded yet.
    if (buffer == 0) {
        alGenBuffers(1, &buffer);
        Upload(buffer, *samples);
    }
    return buffer;
}

void OpenAlContext::ReleaseAllBut(std::span<const Voice> voices) {
    std::erase_if(_sources, [&](const auto& source) {
        const bool ended =
            std::none_of(voices.begin(), voices.end(), [&](const Voice& voice) { return voice.id == source.first; });
        if (ended) alDeleteSources(1, &source.second.name);
        return ended;
    });
    // Must follow the sources: erasing one may drop the last hold on its samples, whose buffer can
    // then go in the same call.
    std::erase_if(_buffers, [](const auto& buffer) {
        const bool unused = buffer.first.expired();
        if (unused) alDeleteBuffers(1, &buffer.second);
        return unused;
    });
}

} // namespace Vantel
