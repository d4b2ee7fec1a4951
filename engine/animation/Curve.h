#pragma once

#include <optional>
#include <vector>

#include "engine/animation/Ease.h"
#include "engine/reflect/Described.h"

namespace Vantel {

/// A number that follows keys over time. It stands still before the first key and after the last; without keys it is 0.
class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        float inTangent = 0;
        float outTangent = 0;
        /// How the curve comes to this key. Without an ease it is the cubic that the tangents on either side give.
        std::optional<Ease> ease;
    };

    Curve() = default;
    /// Sorts the keys.
    explicit Curve(std::vector<Key> keys);

    static Curve Linear(float startTime, float startValue, float endTime, float endValue);
    /// Works out tangents that pass through the keys without a kink, and that are level at the ends.
    static Curve Smooth(std::vector<Key> keys);

    float Evaluate(float time) const;

    const std::vector<Key>& Keys() const { return _keys; }
    /// The time of the last key.
    float Duration() const { return _keys.empty() ? 0 : _keys.back().time; }

private:
    std::vector<Key> _keys;
};

/// A map of times to numbers, as `ReadKeys` has it.
template <>
struct Codec<Curve> {
    static void Read(const Data& data, Curve& curve, ReadContext&);
};

} // namespace Vantel
