#pragma once

namespace Vantel {

/// How a stretch of sound is tapered for its spectrum. The later ones leak less into far bands, and blur near ones.
enum class SpectrumWindow { Rectangular, Hann, BlackmanHarris };

} // namespace Vantel
