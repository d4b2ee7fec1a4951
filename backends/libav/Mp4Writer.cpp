/*
 * Encodes pictures to H.264 and sound to AAC and interleaves both into an MP4 file. The
 * constructor opens the encoders and their streams before it writes the header, which describes
 * them. After that each picture is encoded at once, while sound waits until it fills a whole
 * encoder frame. Finish must come last: it drains the encoders and writes the trailer that
 * completes the file.
 */
#include <cstring>

#include "backends/libav/Libav.h"
#include "backends/libav/LibavCodec.h"
#include "engine/math/Math.h"

extern "C" {
#include <libavutil/opt.h>
}

namespace Vantel {
namespace {

using namespace Libav;

constexpr int SoundBitRate = 128'000;

class Mp4Writer final : public VideoWriter {
public:
    Mp4Writer(const std::filesystem::path& file, const VideoFormat& format) {
        AVFormatContext* container = nullptr;
        Check(avformat_alloc_output_context2(&container, nullptr, "mp4", nullptr));
        _container.reset(container);
        OpenPictures(format);
        if (format.channels > 0) OpenSound(format);
        // The prefix makes FFmpeg take the path as a file even if it holds a colon, which could
        // otherwise read as a protocol.
        Check(avio_open(&container->pb, ("file:" + file.string()).c_str(), AVIO_FLAG_WRITE));
        Check(avformat_write_header(container, nullptr));
    }

    void AddPicture(const Pixmap& picture, double seconds) override {
        const Owned<AVFrame> given = MakePicture(picture.Width(), picture.Height(), AV_PIX_FMT_RGBA);
        // Rows are copied one at a time because the lines of an FFmpeg frame may be padded and run
        // the other way.
        for (int y = 0; y < picture.Height(); ++y)
            std::memcpy(RowFromBottom(*given, y), &picture.At(0, y), picture.Width() * sizeof(Color32));

        const AVCodecContext& encoder = *_pictures.encoder;
        const Owned<AVFrame> frame = MakePicture(encoder.width, encoder.height, encoder.pix_fmt);
        Convert(_scaler, *given, *frame);
        // The time base is one frame, so 0.5 seconds at 30 frames per second becomes 15.
        frame->pts = RoundToInt(seconds * encoder.time_base.den);
        Encode(_pictures, frame.get());
    }

    void AddSound(std::span<const float> samples) override {
        if (!_sound.encoder) return;
        _waiting.insert(_waiting.end(), samples.begin(), samples.end());
        const int size = _sound.encoder->frame_size;
        const int channels = _sound.encoder->ch_layout.nb_channels;
        auto next = _waiting.begin();
        // Counted in single values: an encoder frame of 1024 samples in stereo needs 2048 of them.
        while (_waiting.end() - next >= size * channels) {
            const Owned<AVFrame> frame{Require(av_frame_alloc(), "memory")};
            frame->format = AV_SAMPLE_FMT_FLTP;
            frame->nb_samples = size;
            frame->ch_layout = _sound.encoder->ch_layout;
            // Sound is timed in samples per channel, the encoder's time base, so frames of 1024
            // start at 0, 1024, 2048.
            frame->pts = std::exchange(_soundFrames, _soundFrames + size);
            Check(av_frame_get_buffer(frame.get(), 0));
            for (int i = 0; i < size * channels; ++i)
                reinterpret_cast<float*>(frame->data[i % channels])[i / channels] = *next++;
            Encode(_sound, frame.get());
        }
        _waiting.erase(_waiting.begin(), next);
    }

    // Both encoders are drained before the trailer, as packets cannot follow it, and the trailer
    // needs the file still open.
    void Finish() override {
        Encode(_pictures, nullptr);
        if (_sound.encoder) Encode(_sound, nullptr);
        Check(av_write_trailer(_container.get()));
        Check(avio_closep(&_container->pb));
    }

private:
    struct Track {
        Owned<AVCodecContext> encoder;
        AVStream* stream = nullptr;
    };

    // Also runs after Finish, which leaves pb null; closing null does nothing.
    static void Close(AVFormatContext* container) {
        avio_closep(&container->pb);
        avformat_free_context(container);
    }

    static AVCodecContext& MakeEncoder(Track& track, const char* name) {
        track.encoder.reset(
            Require(avcodec_alloc_context3(Require(avcodec_find_encoder_by_name(name), name)), "memory"));
        // MP4 keeps the codec's parameters in its header, not in the stream of packets.
        track.encoder->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        return *track.encoder;
    }

    void OpenPictures(const VideoFormat& format) {
        AVCodecContext& encoder = MakeEncoder(_pictures, "libx264");
        // YUV420P halves the colour planes both ways, so the size is rounded down to even: 641
        // becomes 640. AddPicture scales to this size.
        encoder.width = format.width / 2 * 2;
        encoder.height = format.height / 2 * 2;
        encoder.pix_fmt = AV_PIX_FMT_YUV420P;
        encoder.time_base = {1, format.framesPerSecond};
        encoder.framerate = {format.framesPerSecond, 1};
        encoder.bit_rate = format.bitRate;
        // The interval is in seconds and the encoder wants frames: 0.5 at 30 frames per second
        // gives 15.
        encoder.gop_size = TruncateToInt(double(format.keyInterval) * format.framesPerSecond);
        encoder.max_b_frames = 0;
        encoder.thread_count = 2;
        av_opt_set(encoder.priv_data, "preset", "veryfast", 0);
        // Comes last, as it opens the encoder, which takes its settings at that moment.
        AddStream(_pictures);
    }

    void OpenSound(const VideoFormat& format) {
        AVCodecContext& encoder = MakeEncoder(_sound, "aac");
        encoder.sample_fmt = AV_SAMPLE_FMT_FLTP;
        encoder.sample_rate = format.sampleRate;
        encoder.time_base = {1, format.sampleRate};
        encoder.bit_rate = SoundBitRate;
        av_channel_layout_default(&encoder.ch_layout, format.channels);
        AddStream(_sound);
    }

    void AddStream(Track& track) {
        Check(avcodec_open2(track.encoder.get(), nullptr, nullptr));
        track.stream = Require(avformat_new_stream(_container.get(), nullptr), "memory");
        track.stream->time_base = track.encoder->time_base;
        // Copied only after opening, because that is when the encoder produces the header data
        // that goes into the file.
        Check(avcodec_parameters_from_context(track.stream->codecpar, track.encoder.get()));
    }

    /// No frame flushes the encoder.
    void Encode(const Track& track, const AVFrame* frame) {
        Check(avcodec_send_frame(track.encoder.get(), frame));
        const Owned<AVPacket> packet{Require(av_packet_alloc(), "memory")};
        // One frame may yield no packet or several. The loop ends when the encoder wants more
        // input or is drained.
        while (avcodec_receive_packet(track.encoder.get(), packet.get()) >= 0) {
            // One tick is one picture here, so this must be set before the times are rescaled.
            if (&track == &_pictures) packet->duration = 1;
            // The muxer may have replaced the stream's time base when it wrote the header.
            av_packet_rescale_ts(packet.get(), track.encoder->time_base, track.stream->time_base);
            packet->stream_index = track.stream->index;
            // The call takes over the packet's data and leaves it blank, so the same packet serves
            // the next round.
            Check(av_interleaved_write_frame(_container.get(), packet.get()));
        }
    }

    // Declared first and so destroyed last, after the encoders.
    std::unique_ptr<AVFormatContext, decltype(&Close)> _container{nullptr, &Close};
    Track _pictures;
    Track _sound;
    Owned<SwsContext> _scaler;
    std::vector<float> _waiting; ///< Less than one frame of the sound's encoder.
    std::int64_t _soundFrames = 0;
};

} // namespace

LibavCodec::LibavCodec() {
    // This level holds for the whole process, not only for this codec.
    av_log_set_level(AV_LOG_QUIET);
}

std::unique_ptr<VideoWriter> LibavCodec::Create(const std::filesystem::path& file, const VideoFormat& format) {
    return std::make_unique<Mp4Writer>(file, format);
}

} // namespace Vantel
