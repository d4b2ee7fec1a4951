#pragma once

#include <map>
#include <memory>

#include <AL/al.h>
#include <AL/alc.h>

#include "engine/audio/AudioDevice.h"

namespace Vantel {

/// One OpenAL device with its sources, one for each voice, and its buffers, which last as long as their samples.
class OpenAlContext {
public:
    /// Both give nothing when the device cannot be opened.
    static std::unique_ptr<OpenAlContext> ForSpeakers();
    static std::unique_ptr<OpenAlContext> ForLoopback();

    /// Takes over both.
    OpenAlContext(ALCdevice* device, ALCcontext* context);
    OpenAlContext(const OpenAlContext&) = delete;
    OpenAlContext& operator=(const OpenAlContext&) = delete;
    ~OpenAlContext();

    /// Starts, changes and stops sources until they match `voices`.
    void Follow(std::span<const Voice> voices);

    /// For a loopback device only.
    void Render(std::span<float> frames);

private:
    struct Source {
        ALuint name = 0;
        std::shared_ptr<const AudioSamples> samples;
    };

    void Start(const Voice& voice);
    ALuint BufferOf(const std::shared_ptr<const AudioSamples>& samples);
    void ReleaseAllBut(std::span<const Voice> voices);

    ALCdevice* _device;
    ALCcontext* _context;
    std::map<std::uint64_t, Source> _sources;
    std::map<std::weak_ptr<const AudioSamples>, ALuint, std::owner_less<>> _buffers;
};

} // namespace Vantel
