#pragma once

#include "backends/libav/Libav.h"
#include "engine/runtime/Bytes.h"

namespace Vantel::Libav {

/// Decodes the first track of one codec in an MP4 file that lies in memory, and outlives this.
class TrackDecoder {
public:
    /// Throws for what is not an MP4 file.
    TrackDecoder(ByteView file, AVCodecID codec);

    bool HasTrack() const { return _stream != nullptr; }
    const AVCodecParameters& Parameters() const { return *_stream->codecpar; }
    double Seconds() const { return ToSeconds(_stream->duration); }
    double ToSeconds(std::int64_t time) const { return static_cast<double>(time) * av_q2d(_stream->time_base); }

    /// Null at the end, and at damage.
    Owned<AVFrame> Next();
    /// Goes back to the last key frame before that time.
    void Seek(double seconds);

private:
    static int Read(void* context, std::uint8_t* buffer, int size);
    static std::int64_t Move(void* context, std::int64_t offset, int origin);
    static void CloseInput(AVIOContext* input);
    static void CloseContainer(AVFormatContext* container) { avformat_close_input(&container); }

    ByteView _file;
    std::size_t _position = 0;
    std::unique_ptr<AVIOContext, decltype(&CloseInput)> _input{nullptr, &CloseInput};
    std::unique_ptr<AVFormatContext, decltype(&CloseContainer)> _container{nullptr, &CloseContainer};
    AVStream* _stream = nullptr;
    Owned<AVCodecContext> _decoder;
};

} // namespace Vantel::Libav
