#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "engine/audio/AudioSamples.h"
#include "engine/render/image/Pixmap.h"
#include "engine/runtime/Bytes.h"

namespace Vantel {

struct VideoFormat {
    int width = 0; ///< H.264 needs even sides, so an odd one loses a pixel.
    int height = 0;
    int framesPerSecond = 30;
    int sampleRate = 0; ///< With `channels`: 0 for a video without sound.
    int channels = 0;
    int bitRate = 2'500'000;
    int keyInterval = 3; ///< Seconds from one key frame to the next.
};

/// An MP4 file being written. One thread at a time uses it, and every failure is a `std::runtime_error`.
class VideoWriter {
public:
    virtual ~VideoWriter() = default;

    /// Pictures come in the order of their times. One of another size is scaled.
    virtual void AddPicture(const Pixmap& picture, double seconds) = 0;
    /// Interleaved; each stretch follows the last.
    virtual void AddSound(std::span<const float> samples) = 0;
    /// Without this the file is unusable.
    virtual void Finish() = 0;
};

/// An MP4 file being read. One thread at a time uses it.
class VideoReader {
public:
    virtual ~VideoReader() = default;

    virtual int Width() const = 0;
    virtual int Height() const = 0;
    virtual double Seconds() const = 0;
    /// Without samples for a silent video.
    virtual AudioSamples Sound() = 0;

    /// The picture that shows at that time, unless it is the one given last. Damage gives none.
    virtual std::optional<Pixmap> PictureAt(double seconds) = 0;
};

/// The back-end for H.264 and AAC in MP4. Any thread may call it; it throws `std::runtime_error`.
class VideoCodec {
public:
    virtual ~VideoCodec() = default;

    virtual std::unique_ptr<VideoWriter> Create(const std::filesystem::path& file, const VideoFormat& format) = 0;
    /// The bytes may come from the network.
    virtual std::unique_ptr<VideoReader> Open(Bytes file) = 0;
};

} // namespace Vantel
