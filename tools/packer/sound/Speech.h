#pragma once

#include <string>
#include <vector>

namespace Vantel::Sound {

/// The text as espeak-ng says it, in one channel at `SampleRate`. Throws when the program fails.
std::vector<float> Speak(const std::string& text, const std::string& voice, int wordsPerMinute);

} // namespace Vantel::Sound
