/*
 * Plays an MP4 file back from memory, with one decoder for the pictures and a second, short-lived
 * one for the sound. One decoded picture is kept in hand ahead of the time last asked for, so
 * rising times only walk forward, and an earlier time costs a seek. Both decoders read the bytes
 * that the reader owns.
 */
#include <cstring>

#include "backends/libav/LibavCodec.h"
#include "backends/libav/TrackDecoder.h"

namespace Vantel {
namespace {

using namespace Libav;

/// The sound is held whole: this is some ten minutes of it.
constexpr std::size_t MaxSamples = std::size_t{1} << 26;
constexpr double MaxSeconds = 24 * 60 * 60;

class Mp4Reader final : public VideoReader {
public:
    explicit Mp4Reader(Bytes file) : _file(std::move(file)) {
        // The track must be checked first, since Seconds() reads through it. An unknown duration
        // is a huge negative number and fails the range.
        if (!_pictures.HasTrack() || !(Seconds() > 0 && Seconds() < MaxSeconds))
            throw std::runtime_error("The file holds no H.264 video");
        Pixmap::CheckSize(Width(), Height());
        _coming = _pictures.Next();
    }

    int Width() const override { return _pictures.Parameters().width; }
    int Height() const override { return _pictures.Parameters().height; }
    double Seconds() const override { return _pictures.Seconds(); }

    AudioSamples Sound() override {
        AudioSamples sound;
        TrackDecoder track{_file, AV_CODEC_ID_AAC};
        while (const Owned<AVFrame> frame = track.HasTrack() ? track.Next() : nullptr) {
            const int channels = frame->ch_layout.nb_channels;
            if (sound.values.empty()) sound = {channels, frame->sample_rate};
            // A change of layout ends the sound with what was gathered so far.
            if (frame->format != AV_SAMPLE_FMT_FLTP || channels != sound.channels || sound.values.size() > MaxSamples)
                break;
            // Planes become interleaved values: with two channels, i = 5 takes sample 2 of plane
            // 1.
            for (int i = 0; i < frame->nb_samples * channels; ++i) {
                sound.values.push_back(
                    reinterpret_cast<const float*>(frame->extended_data[i % channels])[i / channels]);
            }
        }
        return sound;
    }

    std::optional<Pixmap> PictureAt(double seconds) override {
        if (seconds < std::exchange(_lastAsked, seconds)) {
            _pictures.Seek(seconds);
            _coming = _pictures.Next();
        }
        Owned<AVFrame> due;
        // With frames at 0, 0.04 and 0.08, asking for 0.05 yields the one at 0.04 and keeps 0.08
        // in hand. Asking for 0.06 next yields nothing, as no newer picture is due.
        while (_coming && _pictures.ToSeconds(_coming->best_effort_timestamp) <= seconds)
            due = std::exchange(_coming, _pictures.Next());
        if (!due) return std::nullopt;

        const Owned<AVFrame> converted = MakePicture(Width(), Height(), AV_PIX_FMT_RGBA);
        Convert(_scaler, *due, *converted);
        Pixmap picture{Width(), Height()};
        for (int y = 0; y < Height(); ++y)
            std::memcpy(&picture.At(0, y), RowFromBottom(*converted, y), Width() * sizeof(Color32));
        return picture;
    }

private:
    // Declared before the decoder, which is built on a view of it.
    Bytes _file;
    TrackDecoder _pictures{_file, AV_CODEC_ID_H264};
    Owned<AVFrame> _coming;
    Owned<SwsContext> _scaler;
    double _lastAsked = 0;
};

} // namespace

std::unique_ptr<VideoReader> LibavCodec::Open(Bytes file) {
    return std::make_unique<Mp4Reader>(std::move(file));
}

} // namespace Vantel
