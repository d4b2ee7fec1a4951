#pragma once

#include "engine/audio/AudioSamples.h"
#include "engine/runtime/Bytes.h"

namespace Vantel::Sound {

/// A 16-bit FLAC file. Unlike the lossy formats it keeps a loop's seam, and gives the same bytes every time.
Bytes EncodeFlac(const AudioSamples& samples);

} // namespace Vantel::Sound
