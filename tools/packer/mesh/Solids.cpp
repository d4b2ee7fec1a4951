/*
 * Builds surfaces out of grids of vertices and flat caps. Each maker gives a vertex for a column
 * and a row; AddGrid stores it and joins it to its neighbours through AddFace, which takes the
 * winding from the normals, so a maker needs right normals but no careful order of corners. AddCap
 * closes ends with vertices of its own, which keeps their rims sharp. Roughen and Facet rework a
 * finished geometry, and Facet must come last if both are used, since Roughen blends normals
 * again.
 */
#include "tools/packer/mesh/Solids.h"

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <stdexcept>

#include <glm/gtc/noise.hpp>

namespace Vantel::Packer {
namespace {

constexpr int BevelSteps = 3;
constexpr float Negligible = 1e-6f;

/// Points out of the front, and is as long as twice the area.
Vec3 FaceNormal(const Vertex& a, const Vertex& b, const Vertex& c) {
    return glm::cross(b.position - a.position, c.position - a.position);
}

/// Adds a triangle wound so that its front is where its normals point, unless it has no area.
void AddFace(Geometry& geometry, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const auto& v = geometry.vertices;
    const Vec3 face = FaceNormal(v[a], v[b], v[c]);
    // Cells shrink to nothing where a profile touches the axis or a sharp corner stands twice in a
    // line. Dropping their faces here spares the makers any special cases.
    if (glm::length(face) < Negligible * Negligible) return;
    if (glm::dot(face, v[a].normal + v[b].normal + v[c].normal) < 0) std::swap(b, c);
    geometry.indices.insert(geometry.indices.end(), {a, b, c});
}

void AddGrid(Geometry& geometry, std::size_t columns, std::size_t rows,
             const std::function<Vertex(std::size_t, std::size_t)>& vertexAt) {
    const auto stride = static_cast<std::uint32_t>(columns);
    for (std::size_t row = 0; row < rows; ++row) {
        for (std::size_t column = 0; column < columns; ++column) {
            const auto last = static_cast<std::uint32_t>(geometry.vertices.size());
            geometry.vertices.push_back(vertexAt(column, row));
            // The first row and column have nothing to join yet. In a grid of 33 columns, vertex
            // 40 is in row 1 and column 7, and makes two triangles with 39, 7 and 6. Counting back
            // from the last vertex lets a grid follow others in the same geometry.
            if (row == 0 || column == 0) continue;
            AddFace(geometry, last, last - 1, last - stride);
            AddFace(geometry, last - 1, last - stride - 1, last - stride);
        }
    }
}

void AddCap(Geometry& geometry, const Outline& outline, Vec3 normal, const std::function<Vec3(Vec2)>& place) {
    const auto first = static_cast<std::uint32_t>(geometry.vertices.size());
    for (const Vec2& corner : outline.Corners()) {
        geometry.vertices.push_back({.position = place(corner), .uv = corner + 0.5f, .normal = normal});
    }
    const auto fill = outline.Fill();
    for (std::size_t i = 0; i < fill.size(); i += 3) {
        AddFace(geometry, first + fill[i], first + fill[i + 1], first + fill[i + 2]);
    }
}

float Fraction(std::size_t step, std::size_t steps) {
    return static_cast<float>(step) / static_cast<float>(steps);
}

Vec3 Turned(Vec2 profilePoint, float degrees) {
    const float angle = Radians(degrees);
    return {profilePoint.x * std::sin(angle), profilePoint.y, profilePoint.x * std::cos(angle)};
}

/// Where the rows of a box's face lie along one axis, before they are pulled in to round the edges.
std::vector<float> BoxRows(float half, float radius) {
    if (radius <= 0) return {-half, half};
    constexpr float Midway = 0.4142f; // tan(22.5 degrees): a face carries half of each edge's quarter circle.
    const float flat = half - radius;
    // With half 0.5 and radius 0.1 the upper rows are 0.4, 0.441 and 0.5. Seen from the centre of
    // the edge's curve they lie at 0, 22.5 and 45 degrees, where the next face takes over.
    return {-half, -flat - radius * Midway, -flat, flat, flat + radius * Midway, half};
}

} // namespace

Geometry Lathe(const Outline& profile, float from, float to, int segments) {
    Geometry geometry;
    const auto points = profile.Points();
    // A whole turn still needs the extra column: it lies on the first one, but carries the other
    // end of the texture.
    AddGrid(geometry, segments + 1, points.size(), [&](std::size_t column, std::size_t row) {
        const float turn = Fraction(column, segments);
        const float angle = glm::mix(from, to, turn);
        const Outline::Point& point = points[row];
        return Vertex{.position = Turned(point.position, angle),
                      .uv = {1 - turn, point.progress},
                      .normal = Turned(point.normal, angle)};
    });

    const auto& corners = profile.Corners();
    const bool meetsAxis = corners.size() > 2 && corners.front().x < Negligible && corners.back().x < Negligible;
    // Only a part turn shows its inside. Its ends can be filled if the profile is closed, or if it
    // starts and ends on the axis, which then serves as the last edge. Two corners on the axis
    // would enclose nothing.
    if (to - from < 360 && (profile.IsClosed() || meetsAxis)) {
        const Outline section(corners, true);
        // Each cap faces away from the sweep: for a turn from 0 to 90 degrees the first faces -x
        // and the second -z.
        AddCap(geometry, section, Turned({1, 0}, from - 90), [&](Vec2 corner) { return Turned(corner, from); });
        AddCap(geometry, section, Turned({1, 0}, to + 90), [&](Vec2 corner) { return Turned(corner, to); });
    }
    return geometry;
}

Geometry Extrude(const Outline& outline, float depth, float bevel) {
    // With more than half the depth the two rims would pass through each other.
    bevel = std::clamp(bevel, 0.0f, depth / 2);
    // Each ring is a direction on the rim's quarter circle: x is outwards, y is along z.
    const int steps = bevel > 0 ? BevelSteps : 0;
    std::vector<Vec2> rings{{1, 0}, {1, 0}};
    if (bevel > 0) {
        rings = Outline::Arc({}, 1, -90, 0, steps);
        std::ranges::copy(Outline::Arc({}, 1, 0, 90, steps), std::back_inserter(rings));
    }

    Geometry geometry;
    const auto points = outline.Points();
    AddGrid(geometry, points.size(), rings.size(), [&](std::size_t column, std::size_t row) {
        const Outline::Point& point = points[column];
        const Vec2 ring = rings[row];
        // The first half of the rings rounds the back rim, the second half the front one. For
        // depth 1 and bevel 0.1 the first ring has y = -1 and lies at z = -0.4 - 0.1 = -0.5, drawn
        // in by the whole bevel, while a ring with x = 1 keeps the full outline.
        const float z = (row < rings.size() / 2 ? -1.0f : 1.0f) * (depth / 2 - bevel) + ring.y * bevel;
        return Vertex{.position = {point.position + point.mitre * (ring.x - 1) * bevel, z},
                      .uv = {point.progress, Fraction(row, rings.size() - 1)},
                      .normal = {point.normal * ring.x, ring.y}};
    });

    for (const float side : {-1.0f, 1.0f}) {
        AddCap(geometry, outline, {0, 0, side}, [&](Vec2 corner) {
            // The cap is drawn in by the bevel to meet the outermost ring. Places are compared
            // exactly, so this relies on Points() giving back each corner unmoved.
            const Vec2 mitre = std::ranges::find(points, corner, &Outline::Point::position)->mitre;
            return Vec3(corner - mitre * bevel, side * depth / 2);
        });
    }
    return geometry;
}

Geometry Tube(const std::vector<Vec3>& path, float radius, int segments) {
    if (path.size() < 2) throw std::invalid_argument("A tube needs two points");
    struct Frame {
        Vec3 along, side;
        Vec3 Across(Vec2 offset) const { return side * offset.x + glm::cross(along, side) * offset.y; }
    };
    // Each frame starts from the one before, so that the tube does not twist.
    std::vector<Frame> frames;
    Vec3 side{0.53f, 0.79f, 0.31f};
    for (std::size_t i = 0; i < path.size(); ++i) {
        const Vec3 arriving = i > 0 ? glm::normalize(path[i] - path[i - 1]) : Vec3(0);
        const Vec3 leaving = i + 1 < path.size() ? glm::normalize(path[i + 1] - path[i]) : Vec3(0);
        const Vec3 along = glm::normalize(arriving + leaving);
        // Takes out of the last side whatever runs along the path, so the frame turns only as far
        // as the path bends.
        side = glm::normalize(side - along * glm::dot(side, along));
        // A repeated point has no direction, and where the path doubles back two directions
        // cancel. Both normalise a zero vector, and the NaN spreads to the side, so one test finds
        // either.
        if (std::isnan(side.x)) throw std::invalid_argument("The path repeats a point or doubles back");
        frames.push_back({along, side});
    }

    Geometry geometry;
    const auto circle = Outline::Arc({}, 1, 0, 360, segments);
    AddGrid(geometry, circle.size(), path.size(), [&](std::size_t column, std::size_t row) {
        const Vec3 normal = frames[row].Across(circle[column]);
        return Vertex{.position = path[row] + normal * radius,
                      .uv = {Fraction(row, path.size() - 1), Fraction(column, segments)},
                      .normal = normal};
    });
    for (const std::size_t end : {std::size_t{0}, path.size() - 1}) {
        AddCap(geometry, {circle, true}, frames[end].along * (end == 0 ? -1.0f : 1.0f),
               [&](Vec2 corner) { return path[end] + frames[end].Across(corner) * radius; });
    }
    return geometry;
}

Geometry RoundedBox(Vec3 size, float radius) {
    const Vec3 half = size / 2.0f;
    radius = std::clamp(radius, 0.0f, std::min({half.x, half.y, half.z}));
    Geometry geometry;
    for (const auto& axes : {std::array{0, 2, 1}, std::array{1, 0, 2}, std::array{2, 0, 1}}) {
        const int out = axes[0], across = axes[1], up = axes[2];
        const auto columns = BoxRows(half[across], radius);
        const auto rows = BoxRows(half[up], radius);
        for (const float side : {-1.0f, 1.0f}) {
            AddGrid(geometry, columns.size(), rows.size(), [&](std::size_t column, std::size_t row) {
                Vec3 point, normal;
                point[out] = side * half[out];
                point[across] = columns[column];
                point[up] = rows[row];
                normal[out] = side;
                // The core is the nearest point of a box that is smaller by the radius, and the
                // vertex is put at that distance from it. In a box of size 1 with radius 0.1, the
                // point (0.5, 0.441, 0.4) has its core at (0.4, 0.4, 0.4) and moves to (0.492,
                // 0.438, 0.4).
                const Vec3 core = glm::clamp(point, radius - half, half - radius);
                if (radius > 0) normal = glm::normalize(point - core);
                return Vertex{.position = core + normal * radius,
                              .uv = Vec2(point[across] / size[across], point[up] / size[up]) + 0.5f,
                              .normal = normal};
            });
        }
    }
    return geometry;
}

Geometry Plane(Vec2 size, int segments) {
    Geometry geometry;
    AddGrid(geometry, segments + 1, segments + 1, [&](std::size_t column, std::size_t row) {
        const Vec2 uv{Fraction(column, segments), Fraction(row, segments)};
        const Vec2 place = (uv - 0.5f) * size;
        return Vertex{.position = {place.x, 0, place.y}, .uv = uv, .normal = {0, 1, 0}};
    });
    return geometry;
}

void Roughen(Geometry& geometry, float height, float wavelength) {
    // Vertices that share a place (a seam, a sharp edge) must move together and be shaded alike.
    const auto placeOf = [&](const Vertex& vertex) {
        constexpr float Grain = 4096;
        const glm::ivec3 cell(glm::round(vertex.position * Grain));
        return std::array{cell.x, cell.y, cell.z};
    };
    std::map<std::array<int, 3>, std::vector<Vertex*>> places;
    // The pointers hold only while no vertex is added or removed. The groups are made from the
    // places before the move and used again after it.
    for (Vertex& vertex : geometry.vertices) places[placeOf(vertex)].push_back(&vertex);
    const auto shareNormals = [&] {
        for (const auto& [place, vertices] : places) {
            Vec3 sum(0);
            for (const Vertex* vertex : vertices) sum += vertex->normal;
            for (Vertex* vertex : vertices) vertex->normal = glm::length(sum) > 0 ? glm::normalize(sum) : Vec3(0, 1, 0);
        }
    };

    // This must come before the move: the vertices of a sharp edge have different normals, and
    // would part along them and open a crack.
    shareNormals();
    for (Vertex& vertex : geometry.vertices) {
        // Perlin noise is 0 at whole numbers, so without the shift the first noise would do
        // nothing at whole multiples of the wavelength.
        const Vec3 sample = vertex.position / wavelength + 0.37f;
        vertex.position += vertex.normal * height * (glm::perlin(sample) + 0.4f * glm::perlin(sample * 2.3f));
        vertex.normal = Vec3(0);
    }
    auto& v = geometry.vertices;
    for (auto index = geometry.indices.begin(); index != geometry.indices.end(); index += 3) {
        const Vec3 face = FaceNormal(v[index[0]], v[index[1]], v[index[2]]);
        // A face normal is as long as twice the area, so large triangles count for more in the
        // shading.
        for (int k = 0; k < 3; ++k) v[index[k]].normal += face;
    }
    shareNormals();
}

// Makes three new vertices for each triangle, since a shared one could hold only one normal.
// Triangles without area are left out, as they have no direction to normalise.
void Facet(Geometry& geometry) {
    Geometry faceted;
    const auto& v = geometry.vertices;
    for (auto index = geometry.indices.begin(); index != geometry.indices.end(); index += 3) {
        const Vec3 face = FaceNormal(v[index[0]], v[index[1]], v[index[2]]);
        if (glm::length(face) == 0) continue;
        for (int k = 0; k < 3; ++k) {
            faceted.indices.push_back(static_cast<std::uint32_t>(faceted.vertices.size()));
            faceted.vertices.emplace_back(v[index[k]]).normal = glm::normalize(face);
        }
    }
    geometry = std::move(faceted);
}

} // namespace Vantel::Packer
