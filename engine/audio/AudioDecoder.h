#pragma once

#include <optional>

#include "engine/audio/AudioSamples.h"
#include "engine/runtime/Bytes.h"

namespace Vantel {

/// Decodes a WAV, AIFF, Ogg Vorbis, FLAC or MP3 file, told apart by content. Gives nothing for anything else, and for
/// a sound too long to hold in memory. Safe on any thread.
std::optional<AudioSamples> DecodeAudio(ByteView file);

} // namespace Vantel
