/*
 * Finds the two points of a sweep that lie around a time and blends between them, evenly or by
 * ratio.
 */
#include "tools/packer/sound/Recipe.h"

#include <cmath>

namespace Vantel::Sound {
namespace {

// Needs at least one point, in order of time.
double ValueAt(const Sweep& sweep, double time, auto between) {
    const auto& points = sweep.points;
    if (time <= points.front().first) return points.front().second;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const auto [start, from] = points[i - 1];
        const auto [end, to] = points[i];
        // Two points at one time make a jump: `time` is then never below `end`, so nothing is
        // divided by zero.
        if (time < end) return between(from, to, (time - start) / (end - start));
    }
    return points.back().second;
}

} // namespace

double Sweep::Linear(double time) const {
    return ValueAt(*this, time, [](double from, double to, double share) { return std::lerp(from, to, share); });
}

double Sweep::Exponential(double time) const {
    return ValueAt(*this, time, [](double from, double to, double share) { return from * std::pow(to / from, share); });
}

} // namespace Vantel::Sound
