/*
 * Packs geometry into an asset's fields and raw payload, reads it back, and keeps a mesh's
 * indices, parts and bounds in step. Pack and Load are mirror images: both must agree on the field
 * names and on vertices coming before indices in the payload. Loaded and directly given geometry
 * go through SetGeometry, which checks it and resets the parts, and SetParts then works out which
 * uv1 channels each part uses.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <cstring>

#include "engine/reflect/Type.h"

namespace Vantel {
namespace {

// Copies the items' memory as it stands, so the payload's format follows T's layout, padding and
// byte order included. TakeRaw must read with the same T.
template <class T>
void AppendRaw(Bytes& payload, const std::vector<T>& items) {
    static_assert(std::is_standard_layout_v<T>);
    const auto* first = reinterpret_cast<const std::uint8_t*>(items.data());
    payload.insert(payload.end(), first, first + items.size() * sizeof(T));
}

template <class T>
std::vector<T> TakeRaw(ByteView& payload, std::size_t count) {
    // Dividing the size, instead of multiplying the count, keeps a huge count from a damaged file
    // from overflowing and passing the check.
    if (count > payload.size() / sizeof(T)) throw DataError("the mesh's data ends too soon");
    std::vector<T> items(count);
    if (count > 0) std::memcpy(static_cast<void*>(items.data()), payload.data(), count * sizeof(T));
    // Moves the caller's view past what was read, so that the next call starts at the following
    // array.
    payload = payload.subspan(count * sizeof(T));
    return items;
}

} // namespace

VANTEL_TYPE(Mesh);

AssetContent Mesh::Pack(const std::vector<Geometry>& parts) {
    Geometry whole;
    Data triangles = Data::List();
    for (const Geometry& part : parts) {
        whole.Append(part);
        // Counts triangles, not indices: parts of 6 and 3 indices are written as 2 and 1, from
        // which Load makes the ranges {0, 6} and {6, 3}.
        triangles.Items().emplace_back(static_cast<int>(part.indices.size() / 3));
    }
    AssetContent content{"Mesh", Data::Map()};
    content.fields.Set("vertices", static_cast<int>(whole.vertices.size()));
    content.fields.Set("triangles", std::move(triangles));
    AppendRaw(content.payload, whole.vertices);
    AppendRaw(content.payload, whole.indices);
    return content;
}

void Mesh::Load(AssetContent content, ReadContext&) {
    if (!content.fields.Find("vertices")) content.fields.Fail("a mesh needs a file of its own");
    std::vector<Part> parts;
    std::size_t indices = 0;
    for (const std::size_t triangles : ReadAs<std::vector<std::uint32_t>>(content.fields.At("triangles"))) {
        parts.push_back({indices, triangles * 3});
        indices += triangles * 3;
    }
    ByteView payload = content.payload;
    // The braces evaluate their elements from left to right, which is what makes the vertices
    // leave the payload before the indices.
    SetGeometry({TakeRaw<Vertex>(payload, ReadAs<std::uint32_t>(content.fields.At("vertices"))),
                 TakeRaw<std::uint32_t>(payload, indices)});
    // Has to follow SetGeometry, which replaces the parts with a single one, and whose checked
    // indices SetParts looks up.
    SetParts(std::move(parts));
}

void Mesh::SetGeometry(Geometry geometry) {
    const auto dangles = [&](std::uint32_t index) { return index >= geometry.vertices.size(); };
    // Checked before any member changes, so that a throw leaves the mesh as it was.
    if (geometry.indices.size() % 3 != 0 || std::ranges::any_of(geometry.indices, dangles)) {
        throw std::invalid_argument("A mesh's indices must make whole triangles of its own vertices");
    }
    _geometry = std::move(geometry);
    SetParts({{0, _geometry.indices.size()}});
    // Starting at the first vertex, not at zero, keeps the origin out of the box of a mesh that
    // lies away from it. An empty mesh gets a box of no size at the origin.
    _bounds.min = _bounds.max = _geometry.vertices.empty() ? Vec3{} : _geometry.vertices[0].position;
    for (const Vertex& vertex : _geometry.vertices) {
        _bounds = {glm::min(_bounds.min, vertex.position), glm::max(_bounds.max, vertex.position)};
    }
    Revise();
}

void Mesh::SetParts(std::vector<Part> parts) {
    for (Part& part : parts) {
        part.uv1Channels = 0;
        for (std::size_t i = part.first; i < part.first + part.count; ++i) {
            const Vec3& uv1 = _geometry.vertices[_geometry.indices[i]].uv1;
            // A vertex with a uv1 of (0, 0.5, 0) sets bit 1, which adds 2 to the mask.
            for (int channel = 0; channel < 3; ++channel) part.uv1Channels |= (uv1[channel] != 0 ? 1U : 0U) << channel;
        }
    }
    _parts = std::move(parts);
}

Geometry Mesh::Recycle() {
    Geometry spare = std::move(_geometry);
    spare.Clear();
    // Brings parts and bounds in line with the emptied geometry. One part with a count of 0
    // remains, which Painter passes over.
    SetGeometry({});
    return spare;
}

} // namespace Vantel
