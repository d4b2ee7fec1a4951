#pragma once

#include "engine/assets/Asset.h"
#include "engine/render/Bounds.h"
#include "engine/render/Geometry.h"
#include "engine/render/device/DeviceResource.h"

namespace Vantel {

/// Geometry that can be drawn. It is sent to the device only when it has changed, and its indices are always valid.
/// Its triangles fall into one or more consecutive parts, each of which may have a material of its own.
class Mesh final : public Asset, public DeviceResource {
public:
    struct Part {
        std::size_t first;
        std::size_t count;
        /// Bit i is set where some vertex of the part has a channel i of `uv1` other than 0, so that a shader can be
        /// compiled without what those would drive.
        unsigned uv1Channels = 0;
    };

    Mesh() = default;
    explicit Mesh(Geometry geometry) { SetGeometry(std::move(geometry)); }

    /// What `Load` reads, for the given geometry of each part.
    static AssetContent Pack(const std::vector<Geometry>& parts);
    void Load(AssetContent content, ReadContext& context) override;

    const Geometry& GetGeometry() const { return _geometry; }
    /// Makes it all one part. Throws, and changes nothing, for an index without a vertex or an incomplete triangle.
    void SetGeometry(Geometry geometry);
    /// Empties the mesh and hands out its memory, to be filled and set again.
    Geometry Recycle();

    const std::vector<Part>& Parts() const { return _parts; }
    const Bounds& GetBounds() const { return _bounds; }

private:
    void SetParts(std::vector<Part> parts);

    Geometry _geometry;
    std::vector<Part> _parts;
    Bounds _bounds;
};

} // namespace Vantel
