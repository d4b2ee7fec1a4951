/*
 * Feeds FFmpeg's MP4 demuxer from a block of memory through the Read and Move callbacks, and
 * decodes the packets of a single track. The constructor picks the track and opens its decoder. If
 * there is none it stops early, so callers must ask HasTrack before using anything else. Next and
 * Seek share the demuxer's place in the file.
 */
#include "backends/libav/TrackDecoder.h"

#include <algorithm>

#include "engine/render/image/Pixmap.h"

namespace Vantel::Libav {

TrackDecoder::TrackDecoder(ByteView file, AVCodecID codec) : _file(file) {
    constexpr int BufferSize = 1 << 16;
    auto* buffer = static_cast<std::uint8_t*>(Require(av_malloc(BufferSize), "memory"));
    // The callbacks get this object's address, so it must stay where it is while the input lives.
    _input.reset(Require(avio_alloc_context(buffer, BufferSize, 0, this, &Read, nullptr, &Move), "memory"));

    // A failed opening frees the container itself.
    AVFormatContext* container = Require(avformat_alloc_context(), "memory");
    container->pb = _input.get();
    Check(avformat_open_input(&container, nullptr, Require(av_find_input_format("mp4"), "reader of MP4"), nullptr));
    _container.reset(container);

    for (AVStream* stream : std::span{container->streams, container->nb_streams}) {
        // The first match wins. Streams before it, and later ones of the same codec, are
        // discarded.
        if (!_stream && stream->codecpar->codec_id == codec) _stream = stream;
        if (stream != _stream) stream->discard = AVDISCARD_ALL;
    }
    if (!_stream) return;
    _decoder.reset(Require(avcodec_alloc_context3(Require(avcodec_find_decoder(codec), "decoder")), "memory"));
    Check(avcodec_parameters_to_context(_decoder.get(), _stream->codecpar));
    _decoder->max_pixels = Pixmap::MaxPixels;
    _decoder->pkt_timebase = _stream->time_base;
    Check(avcodec_open2(_decoder.get(), nullptr, nullptr));
}

Owned<AVFrame> TrackDecoder::Next() {
    Owned<AVFrame> frame{Require(av_frame_alloc(), "memory")};
    while (true) {
        const int result = avcodec_receive_frame(_decoder.get(), frame.get());
        // EAGAIN means that the decoder needs another packet; any other error, the end included,
        // gives null.
        if (result != AVERROR(EAGAIN)) return result < 0 ? nullptr : std::move(frame);

        const Owned<AVPacket> packet{Require(av_packet_alloc(), "memory")};
        const bool ended = av_read_frame(_container.get(), packet.get()) < 0;
        if (!ended && packet->stream_index != _stream->index) continue;
        // At the end of the file a null packet makes the decoder give out the frames it still
        // holds.
        if (avcodec_send_packet(_decoder.get(), ended ? nullptr : packet.get()) < 0) return nullptr;
    }
}

void TrackDecoder::Seek(double seconds) {
    av_seek_frame(_container.get(), _stream->index, static_cast<std::int64_t>(seconds / av_q2d(_stream->time_base)),
                  AVSEEK_FLAG_BACKWARD);
    // Drops frames and references from the old place, which must not mix with those after the
    // seek.
    avcodec_flush_buffers(_decoder.get());
}

int TrackDecoder::Read(void* context, std::uint8_t* buffer, int size) {
    auto& self = *static_cast<TrackDecoder*>(context);
    // Move keeps the position within the file, so this subtraction cannot wrap. A file of 100000
    // bytes read through the buffer of 65536 gives 65536, then 34464, then the end.
    const std::size_t count = std::min<std::size_t>(size, self._file.size() - self._position);
    std::ranges::copy(self._file.subspan(self._position, count), buffer);
    self._position += count;
    return count > 0 ? static_cast<int>(count) : AVERROR_EOF;
}

// The library resolves every other origin itself.
std::int64_t TrackDecoder::Move(void* context, std::int64_t offset, int origin) {
    auto& self = *static_cast<TrackDecoder*>(context);
    if (origin == AVSEEK_SIZE) return std::ssize(self._file);
    // The end itself is a valid place, where Read reports the end of the file.
    if (origin != SEEK_SET || offset < 0 || offset > std::ssize(self._file)) return AVERROR(EINVAL);
    self._position = offset;
    return offset;
}

void TrackDecoder::CloseInput(AVIOContext* input) {
    // Taken from the context, because the library may have replaced the buffer it was given.
    av_free(input->buffer);
    avio_context_free(&input);
}

} // namespace Vantel::Libav
