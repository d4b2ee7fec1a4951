/*
 * Holds an open or closed line of corners and derives rounded corners, points with normals and a
 * triangle filling from it. The constructor drops repeated points and turns closed outlines
 * counter-clockwise. The other methods rely on both: an edge needs a length to be normalised, and
 * the outside must lie to its right.
 */
#include "tools/packer/mesh/Outline.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

namespace Vantel::Packer {
namespace {

/// The cosine of the largest turn, about 40 degrees, that is still shaded as a curve.
constexpr float GentleTurn = 0.76f;
// Also serves in Fill as the least sine that counts as a turn.
constexpr float SamePlace = 1e-6f;
constexpr int CornerSteps = 4;

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// Gives the right side of the edge: (1, 0) becomes (0, -1), which is outside when the corners run
// counter-clockwise.
Vec2 Outwards(Vec2 edge) {
    return glm::normalize(Vec2(edge.y, -edge.x));
}

bool IsSharp(Vec2 arriving, Vec2 leaving) {
    return glm::dot(Outwards(arriving), Outwards(leaving)) < GentleTurn;
}

} // namespace

Outline::Outline(std::vector<Vec2> points, bool closed) : _corners(std::move(points)), _closed(closed) {
    const auto same = [](Vec2 a, Vec2 b) { return glm::distance(a, b) < SamePlace; };
    _corners.erase(std::unique(_corners.begin(), _corners.end(), same), _corners.end());
    // A line that ends where it began is closed, whatever `closed` says.
    if (_corners.size() > 2 && same(_corners.front(), _corners.back())) {
        _corners.pop_back();
        _closed = true;
    }
    if (_corners.size() < (_closed ? 3U : 2U)) throw std::invalid_argument("The shape has too few distinct points");

    // Twice the signed area, positive for counter-clockwise: the unit square from (0, 0) by way of
    // (1, 0) gives 2.
    float area = 0;
    for (std::size_t i = 0; i < _corners.size(); ++i) area += Cross(_corners[i], _corners[(i + 1) % _corners.size()]);
    if (_closed && area < 0) std::ranges::reverse(_corners);
}

// Angles are in degrees and both ends are included: 0 to 90 in 2 steps gives 0, 45 and 90.
std::vector<Vec2> Outline::Arc(Vec2 centre, float radius, float from, float to, int steps) {
    std::vector<Vec2> points;
    for (int i = 0; i <= steps; ++i) {
        const double angle = glm::radians(from + static_cast<double>(to - from) * i / steps);
        points.push_back(centre + radius * Vec2(std::cos(angle), std::sin(angle)));
    }
    return points;
}

std::pair<Vec2, Vec2> Outline::EdgesAt(std::size_t corner) const {
    const std::size_t count = _corners.size();
    const Vec2 arriving = _corners[corner] - _corners[(corner + count - 1) % count];
    const Vec2 leaving = _corners[(corner + 1) % count] - _corners[corner];
    // The end of an open line has one edge, which stands in for both, so it never counts as sharp.
    if (!_closed && corner == 0) return {leaving, leaving};
    if (!_closed && corner == count - 1) return {arriving, arriving};
    return {arriving, leaving};
}

Outline Outline::Rounded(float reach) const {
    std::vector<Vec2> points;
    for (std::size_t i = 0; i < _corners.size(); ++i) {
        const auto [arriving, leaving] = EdgesAt(i);
        if (reach <= 0 || !IsSharp(arriving, leaving)) {
            points.push_back(_corners[i]);
            continue;
        }
        // At most half of each edge, so that neighbouring cuts can't overlap: edges of 10 and 2
        // with a reach of 3 give 1.
        const float cut = std::min({reach, glm::length(arriving) / 2, glm::length(leaving) / 2});
        const Vec2 from = _corners[i] - glm::normalize(arriving) * cut;
        const Vec2 to = _corners[i] + glm::normalize(leaving) * cut;
        for (int step = 0; step <= CornerSteps; ++step) {
            const float t = static_cast<float>(step) / CornerSteps;
            // A quadratic Bezier curve with the corner as its control point.
            points.push_back(glm::mix(glm::mix(from, _corners[i], t), glm::mix(_corners[i], to, t), t));
        }
    }
    return {std::move(points), _closed};
}

std::vector<Outline::Point> Outline::Points() const {
    constexpr float LeastMitreSpread = 0.25f;
    std::vector<Point> points;
    float walked = 0;
    // A closed outline visits its first corner again, so that progress runs from 0 there to 1.
    for (std::size_t i = 0; i < _corners.size() + (_closed ? 1 : 0); ++i) {
        const std::size_t corner = i % _corners.size();
        const auto [arriving, leaving] = EdgesAt(corner);
        const Vec2 before = Outwards(arriving);
        const Vec2 after = Outwards(leaving);
        // Moving a corner by its mitre shifts both edges outwards by 1: a right angle gives a
        // length of about 1.41. The lower bound keeps hairpins to about 2.83.
        const Vec2 mitre = (before + after) / std::max(1 + glm::dot(before, after), LeastMitreSpread);
        if (i > 0) walked += glm::length(arriving);
        if (IsSharp(arriving, leaving)) {
            // Two points in one place, each with its own edge's normal, keep the crease visible.
            points.push_back({_corners[corner], before, mitre, walked});
            points.push_back({_corners[corner], after, mitre, walked});
        } else {
            // The longer edge weighs more, so that a flat face stays flat up to its rounded rim.
            points.push_back({_corners[corner], Outwards(arriving + leaving), mitre, walked});
        }
    }
    for (Point& point : points) point.progress /= walked;
    return points;
}

std::vector<std::uint32_t> Outline::Fill() const {
    std::vector<std::uint32_t> left(_corners.size());
    std::iota(left.begin(), left.end(), 0U);
    std::vector<std::uint32_t> triangles;

    // Cuts off one corner after another whose triangle holds no other corner.
    for (std::size_t at = 0, refused = 0; left.size() > 2; at = (at + 1) % left.size()) {
        const std::size_t middle = (at + 1) % left.size();
        const std::initializer_list<std::uint32_t> ear{left[at], left[middle], left[(at + 2) % left.size()]};
        const Vec2 a = _corners[ear.begin()[0]], b = _corners[ear.begin()[1]], c = _corners[ear.begin()[2]];
        const auto blocks = [&](std::uint32_t index) {
            const Vec2 p = _corners[index];
            return std::ranges::count(ear, index) == 0 && Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 &&
                   Cross(a - c, p - c) >= 0;
        };
        const float turn = Cross(glm::normalize(b - a), glm::normalize(c - b));
        // A nearly straight corner is cut without the test, since its triangle has next to no
        // area.
        if (std::abs(turn) < SamePlace || (turn > 0 && std::ranges::none_of(left, blocks))) {
            triangles.insert(triangles.end(), ear);
            left.erase(left.begin() + static_cast<std::ptrdiff_t>(middle));
            refused = 0;
        } else if (++refused > left.size()) {
            // A full round without a cut means that no corner can be cut off any more.
            throw std::invalid_argument("The outline crosses itself");
        }
    }
    return triangles;
}

} // namespace Vantel::Packer
