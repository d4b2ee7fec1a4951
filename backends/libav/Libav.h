#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

namespace Vantel::Libav {

struct Release {
    void operator()(AVCodecContext* context) const { avcodec_free_context(&context); }
    void operator()(AVFrame* frame) const { av_frame_free(&frame); }
    void operator()(AVPacket* packet) const { av_packet_free(&packet); }
    void operator()(SwsContext* scaler) const { sws_freeContext(scaler); }
};

template <class T>
using Owned = std::unique_ptr<T, Release>;

/// Throws for one of the libraries' error codes.
inline int Check(int result) {
    if (result >= 0) return result;
    char text[AV_ERROR_MAX_STRING_SIZE];
    throw std::runtime_error(av_make_error_string(text, sizeof text, result));
}

template <class T>
T* Require(T* made, const char* what) {
    return made ? made : throw std::runtime_error(std::string{"There is no "} + what);
}

/// Scales a picture into another, of any pixel format.
inline void Convert(Owned<SwsContext>& scaler, const AVFrame& from, AVFrame& to) {
    scaler.reset(sws_getCachedContext(scaler.release(), from.width, from.height,
                                      static_cast<AVPixelFormat>(from.format), to.width, to.height,
                                      static_cast<AVPixelFormat>(to.format), SWS_BILINEAR, nullptr, nullptr, nullptr));
    Check(sws_scale(Require(scaler.get(), "conversion for this picture"), from.data, from.linesize, 0, from.height,
                    to.data, to.linesize));
}

inline Owned<AVFrame> MakePicture(int width, int height, AVPixelFormat format) {
    Owned<AVFrame> frame{Require(av_frame_alloc(), "memory")};
    frame->width = width;
    frame->height = height;
    frame->format = format;
    Check(av_frame_get_buffer(frame.get(), 0));
    return frame;
}

/// The row of a packed frame that is row `y` of one of our pictures, which begin at the bottom.
inline std::uint8_t* RowFromBottom(const AVFrame& frame, int y) {
    return frame.data[0] + std::ptrdiff_t{frame.linesize[0]} * (frame.height - 1 - y);
}

} // namespace Vantel::Libav
