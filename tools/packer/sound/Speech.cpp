/*
 * Feeds the text to espeak-ng through its standard input, decodes the audio it writes out, and
 * resamples that to `SampleRate` by blending neighbouring samples.
 */
#include "tools/packer/sound/Speech.h"

#include <cmath>

#include "engine/audio/AudioDecoder.h"
#include "tools/packer/Cooker.h"
#include "tools/packer/sound/Track.h"

namespace Vantel::Sound {

std::vector<float> Speak(const std::string& text, const std::string& voice, int wordsPerMinute) {
    const Bytes file = Packer::RunProgram(
        {"espeak-ng", "--stdin", "--stdout", "-v", voice, "-s", std::to_string(wordsPerMinute)}, AsBytes(text));
    const std::optional<AudioSamples> said = DecodeAudio(file);
    if (!said || said->channels != 1 || said->values.empty()) throw std::runtime_error{"espeak-ng said nothing"};

    std::vector<float> resampled(FramesIn(said->Seconds()));
    // Would wrap round for an empty recording, which was refused above.
    const std::size_t last = said->values.size() - 1;
    for (std::size_t i = 0; i < resampled.size(); ++i) {
        // From 22050 Hz, output sample 3 lies at 1.5, halfway between input samples 1 and 2.
        const double position = static_cast<double>(i) * said->frequency / SampleRate;
        // Past the final input sample, that sample is held.
        const std::size_t before = std::min(static_cast<std::size_t>(position), last);
        resampled[i] = std::lerp(said->values[before], said->values[std::min(before + 1, last)],
                                 static_cast<float>(position - before));
    }
    return resampled;
}

} // namespace Vantel::Sound
