#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"

namespace Vantel {

struct Vertex {
    Vec3 position{};
    Vec2 uv{};
    Color32 tint{255, 255, 255, 255};
    Vec3 normal{0, 0, -1};
    /// Free for the shader. The lit shader reads self-illumination from x and shine from y.
    Vec3 uv1{};
};

/// Triangles being put together, three indices each. A triangle's front is the side from which it runs clockwise.
struct Geometry {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;

    bool Empty() const { return indices.empty(); }
    /// Keeps the memory, for geometry that is rebuilt often.
    void Clear();

    void AddQuad(const Vertex& bottomLeft, const Vertex& topLeft, const Vertex& topRight, const Vertex& bottomRight);
    /// A quad at z = 0 that shows the region `uv` of a texture.
    void AddQuad(const Rect& area, const Rect& uv = {0, 0, 1, 1}, Color32 tint = {255, 255, 255, 255});

    void Append(const Geometry& other);
    /// Appends what of `other` has its x and y inside `clip`. Cutting here lets masked and unmasked things share a
    /// mesh.
    void Append(const Geometry& other, const Rect& clip);

    /// Points each vertex's normal out of the front of the triangles that share it.
    void RecalculateNormals();
};

} // namespace Vantel
