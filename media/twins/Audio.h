#pragma once

#include <type_traits>

namespace Pelmar::Venturis {

/// The kind of a sound.
enum class Audio { SoundEffect, Music, VoiceOver, Background };

/// With its kind, names a row of the sound table.
enum class SFXType {
    None,
    GlitchSoundShort,
    HoloPowerUp,
    HoloPowerDown,
    HoloHum,
    GlitchSoundLong,
    ARSuccess,
    ARReveal,
    DroidSelect,
    Click,
    Swipe,
    Shutter,
    ActiveScan,
    GameSuccess,
};

namespace AudioExtensions {

constexpr bool ShouldLoop(Audio type) {
    return type == Audio::Music;
}

} // namespace AudioExtensions

/// A member of any enumeration, as a sound's id. Only its value counts.
struct SoundId {
    template <class E>
        requires std::is_enum_v<E>
    constexpr SoundId(E member) : value(static_cast<SFXType>(member)) {}

    SFXType value;
};

} // namespace Pelmar::Venturis
