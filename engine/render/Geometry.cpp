/*
 * Builds triangle lists from quads and other geometry, cuts them to a rectangle and derives their
 * normals. Clipping takes one triangle at a time as a polygon, passes it through the four sides in
 * turn, and splits what is left into triangles again. Added indices are shifted by the number of
 * vertices already there, so that number must be read before the new vertices go in.
 */
#include "engine/render/Geometry.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <glm/common.hpp>

namespace Vantel {
namespace {

/// One side of a clipping rectangle.
struct Edge {
    int axis;
    float limit;
    float inwards;

    // Positive inside, zero on the line, negative outside. For a right side at 10, `inwards` is
    // -1, so x = 7 gives 3 and x = 12 gives -2.
    float Clearance(const Vertex& vertex) const { return (vertex.position[axis] - limit) * inwards; }
};

Vertex Between(const Vertex& from, const Vertex& to, float t) {
    const auto channel = [&](std::uint8_t Color32::*member) {
        // Blended as float and rounded, since a plain cast would cut off the fraction: halfway
        // from 0 to 255 gives 128, not 127.
        return static_cast<std::uint8_t>(std::lround(from.tint.*member * (1 - t) + to.tint.*member * t));
    };
    return {glm::mix(from.position, to.position, t),
            glm::mix(from.uv, to.uv, t),
            {channel(&Color32::r), channel(&Color32::g), channel(&Color32::b), channel(&Color32::a)},
            glm::mix(from.normal, to.normal, t),
            glm::mix(from.uv1, to.uv1, t)};
}

// Keeps the part of a convex polygon inside one edge, in the same winding. `kept` is cleared
// first, so it must not be the same vector as `polygon`.
void Cut(const std::vector<Vertex>& polygon, const Edge& edge, std::vector<Vertex>& kept) {
    kept.clear();
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vertex& next = polygon[(i + 1) % polygon.size()];
        const float here = edge.Clearance(polygon[i]);
        const float there = edge.Clearance(next);
        if (here >= 0) kept.push_back(polygon[i]);
        // Strictly opposite signs mean that the side crosses the edge. A corner lying on it gives
        // 0 and was kept above, so it is not added twice. Clearances of 3 and -1 cut at t = 0.75.
        if (here * there < 0) kept.push_back(Between(polygon[i], next, here / (here - there)));
    }
}

} // namespace

void Geometry::Clear() {
    vertices.clear();
    indices.clear();
}

void Geometry::AddQuad(const Vertex& bottomLeft, const Vertex& topLeft, const Vertex& topRight,
                       const Vertex& bottomRight) {
    const auto first = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), {bottomLeft, topLeft, topRight, bottomRight});
    // Both triangles run clockwise as seen from the front and share the diagonal from bottom left
    // to top right.
    indices.insert(indices.end(), {first, first + 1, first + 2, first + 2, first + 3, first});
}

void Geometry::AddQuad(const Rect& area, const Rect& uv, Color32 tint) {
    const auto corner = [&](float x, float y) {
        return Vertex{
            {area.x + x * area.width, area.y + y * area.height, 0}, {uv.x + x * uv.width, uv.y + y * uv.height}, tint};
    };
    AddQuad(corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0));
}

// `other` must be a different object, because its vectors are read while these grow.
void Geometry::Append(const Geometry& other) {
    const auto first = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
    for (const std::uint32_t index : other.indices) indices.push_back(first + index);
}

void Geometry::Append(const Geometry& other, const Rect& clip) {
    if (clip.width <= 0 || clip.height <= 0) return;
    const std::array<Edge, 4> edges{
        {{0, clip.x, 1}, {0, clip.x + clip.width, -1}, {1, clip.y, 1}, {1, clip.y + clip.height, -1}}};
    const auto inside = [&](const Vertex& vertex) {
        return std::ranges::all_of(edges, [&](const Edge& edge) { return edge.Clearance(vertex) >= 0; });
    };
    // Nothing to cut, so vertices shared between triangles stay shared. The path below gives each
    // triangle its own.
    if (std::ranges::all_of(other.vertices, inside)) return Append(other);

    std::vector<Vertex> polygon;
    std::vector<Vertex> kept;
    for (std::size_t i = 0; i + 2 < other.indices.size(); i += 3) {
        polygon.clear();
        for (std::size_t k = i; k < i + 3; ++k) polygon.push_back(other.vertices.at(other.indices[k]));
        for (const Edge& edge : edges) {
            Cut(polygon, edge, kept);
            polygon.swap(kept);
        }
        // A triangle outside leaves nothing, and one that merely touches the rectangle may leave a
        // point or a line.
        if (polygon.size() < 3) continue;
        const auto first = static_cast<std::uint32_t>(vertices.size());
        vertices.insert(vertices.end(), polygon.begin(), polygon.end());
        // A fan from the first corner, which works because cutting a triangle by straight lines
        // leaves it convex. Five corners give 0 1 2, 0 2 3 and 0 3 4.
        for (std::uint32_t k = 2; k < polygon.size(); ++k) {
            indices.insert(indices.end(), {first, first + k - 1, first + k});
        }
    }
}

void Geometry::RecalculateNormals() {
    for (Vertex& vertex : vertices) vertex.normal = {};
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        Vertex &a = vertices.at(indices[i]), &b = vertices.at(indices[i + 1]), &c = vertices.at(indices[i + 2]);
        // The product's length is twice the triangle's area, so large triangles count for more in
        // a shared normal. It is left unnormalized for that reason.
        const Vec3 face = glm::cross(b.position - a.position, c.position - a.position);
        for (Vertex* corner : {&a, &b, &c}) corner->normal += face;
    }
    for (Vertex& vertex : vertices) {
        // A vertex used by no triangle, or just by flat ones, keeps a zero normal, as normalizing
        // it would divide by zero.
        if (glm::length(vertex.normal) > 0) vertex.normal = glm::normalize(vertex.normal);
    }
}

} // namespace Vantel
