#pragma once

#include "engine/video/VideoCodec.h"

namespace Vantel {

/// Video on FFmpeg's libraries. It reads nothing but H.264 and AAC in MP4, and only from memory, so a file can lead
/// neither to another parser nor to another file.
class LibavCodec final : public VideoCodec {
public:
    LibavCodec();

    std::unique_ptr<VideoWriter> Create(const std::filesystem::path& file, const VideoFormat& format) override;
    std::unique_ptr<VideoReader> Open(Bytes file) override;
};

} // namespace Vantel
