#include "engine/runtime/Random.h"

#include <random>

#include "engine/math/Math.h"
#include "engine/runtime/Engine.h"

namespace Vantel::Random {
namespace {

// The standard fixes this generator's numbers but not those of its distributions, which are therefore not used.
struct Generator final : Subsystem {
    std::mt19937_64 bits{Engine::Options().seed};
};

std::uint64_t Bits() {
    return Engine::Get<Generator>().bits();
}

} // namespace

float Value() {
    return static_cast<float>(Bits() >> 40) * 0x1p-24f;
}

float Range(float from, float to) {
    return LerpUnclamped(from, to, Value());
}

int Range(int from, int to) {
    const std::int64_t span = std::int64_t{to} - from;
    return span == 0 ? from
                     : static_cast<int>(from + static_cast<std::int64_t>(Bits() >> 1) % span * (span < 0 ? -1 : 1));
}

} // namespace Vantel::Random
