#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Vector.h"

namespace Vantel::Packer {

/// A line in the plane, from which solids are swept. Its outside is on the right as one walks along it, so a closed
/// outline runs anticlockwise.
class Outline {
public:
    struct Point {
        Vec2 position;
        Vec2 normal;
        /// Moving every point by this moves every edge outwards by 1.
        Vec2 mitre;
        /// From 0 to 1 along the line.
        float progress;
    };

    /// Drops repeated points, and turns round a line that runs clockwise. Throws if less than an edge is left.
    Outline(std::vector<Vec2> points, bool closed);

    /// `steps` + 1 points of a circle, anticlockwise from the x axis, in degrees.
    static std::vector<Vec2> Arc(Vec2 centre, float radius, float from, float to, int steps);

    const std::vector<Vec2>& Corners() const { return _corners; }
    bool IsClosed() const { return _closed; }

    /// Replaces each sharp corner by a curve that begins `reach` before it.
    Outline Rounded(float reach) const;
    /// The points to sweep: a gentle corner once, a sharp one twice, and the first again at the end of a closed line.
    std::vector<Point> Points() const;
    /// Triangles that fill the line, as indices of its corners. Throws if the line crosses itself.
    std::vector<std::uint32_t> Fill() const;

private:
    /// The edges that arrive at and leave a corner. At the end of an open line they are the same edge.
    std::pair<Vec2, Vec2> EdgesAt(std::size_t corner) const;

    std::vector<Vec2> _corners;
    bool _closed;
};

} // namespace Vantel::Packer
