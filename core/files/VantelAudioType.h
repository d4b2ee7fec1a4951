#pragma once

#include <string_view>

namespace Pelmar {

enum class AudioType {
    UNKNOWN = 0,
    ACC = 1,
    AIFF = 2,
    IT = 10,
    MOD = 12,
    MPEG = 13,
    OGGVORBIS = 14,
    S3M = 17,
    WAV = 20,
    XM = 21,
    XMA = 22,
    VAG = 23,
    AUDIOQUEUE = 24,
};

} // namespace Pelmar

/// The kind of sound that a file's name promises: `MPEG` for "mp3" and "mp4", else the member that is spelt like the
/// extension, in any case. So "ogg" is `UNKNOWN`.
struct VantelAudioType {
    static Pelmar::AudioType FindAudioType(std::string_view url);

    explicit VantelAudioType(std::string_view path) : AudioType(FindAudioType(path)) {}
    operator Pelmar::AudioType() const { return AudioType; }

    Pelmar::AudioType AudioType;
};
