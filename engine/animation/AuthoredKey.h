#pragma once

#include <optional>

#include "engine/animation/Ease.h"
#include "engine/reflect/Data.h"

namespace Vantel {

/// A key whose value is still data, because what it drives is not yet known.
struct AuthoredKey {
    float time = 0;
    Data value;
    std::optional<Ease> ease; ///< None is "Smooth".
};

/// Reads `{0: A, 0.5: {to: B, ease: OutCubic}, 2: C, ease: InOutSine}`, or a lone value as one key at 0. There is at
/// least one key, and their times rise.
std::vector<AuthoredKey> ReadKeys(const Data& data, std::optional<Ease> ease);

/// The name of an `Ease`, or "Smooth" for none.
std::optional<Ease> ReadEase(const Data& data);

} // namespace Vantel
