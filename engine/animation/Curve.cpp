/*
 * Keeps keys in order of time and finds the value between the two around a given time. The later
 * key decides how its stretch is crossed, by its ease or, without one, by the tangents that Smooth
 * works out.
 */
#include "engine/animation/Curve.h"

#include <algorithm>

#include "engine/animation/AuthoredKey.h"
#include "engine/math/Math.h"

namespace Vantel {

Curve::Curve(std::vector<Key> keys) : _keys(std::move(keys)) {
    std::stable_sort(_keys.begin(), _keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
    const float slope = startTime == endTime ? 0 : (endValue - startValue) / (endTime - startTime);
    return Curve{
        {{startTime, startValue, slope, slope, Ease::Linear}, {endTime, endValue, slope, slope, Ease::Linear}}};
}

Curve Curve::Smooth(std::vector<Key> keys) {
    Curve curve{std::move(keys)};
    for (std::size_t i = 1; i + 1 < curve._keys.size(); ++i) {
        const Key& before = curve._keys[i - 1];
        const Key& after = curve._keys[i + 1];
        Key& key = curve._keys[i];
        // A level tangent at a turn or a rest keeps the curve from swinging past the key.
        const bool passes = (key.value - before.value) * (after.value - key.value) > 0 && after.time > before.time;
        // Values 0, 1, 3 at times 0, 1, 2 give the middle key (3 - 0) / 2 = 1.5, while 0, 1, 0
        // give it 0. The first and last keys keep the tangents they came with.
        key.inTangent = key.outTangent = passes ? (after.value - before.value) / (after.time - before.time) : 0;
    }
    return curve;
}

float Curve::Evaluate(float time) const {
    if (_keys.empty()) return 0;
    const auto next =
        std::partition_point(_keys.begin(), _keys.end(), [&](const Key& key) { return key.time <= time; });
    if (next == _keys.begin()) return next->value;
    const Key& last = *(next - 1);
    if (next == _keys.end()) return last.value;

    // `next` is later than `time` and `last` is not, so the span is above 0 even where keys share
    // a time.
    const float span = next->time - last.time;
    const float t = (time - last.time) / span;
    // Unclamped, because OutBack goes past 1 on its way.
    if (next->ease) return LerpUnclamped(last.value, next->value, Eased(*next->ease, t));
    // A Hermite cubic, as a smooth step plus what the tangents add. From 0 to 1 in one second,
    // with tangents 0 and 1.5, halfway gives 0.5 - 0.1875 = 0.3125.
    const float bend = t * (1 - t) * span * ((1 - t) * last.outTangent - t * next->inTangent);
    return LerpUnclamped(last.value, next->value, t * t * (3 - 2 * t)) + bend;
}

void Codec<Curve>::Read(const Data& data, Curve& curve, ReadContext&) {
    std::vector<Curve::Key> keys;
    for (const AuthoredKey& key : ReadKeys(data, Ease::Linear)) {
        keys.push_back({.time = key.time, .value = static_cast<float>(key.value.AsReal()), .ease = key.ease});
    }
    curve = Curve::Smooth(std::move(keys));
}

} // namespace Vantel
