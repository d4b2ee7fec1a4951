#pragma once

#include "backends/gles/GlObject.h"
#include "engine/render/Mesh.h"

namespace Vantel::Gles {

class GlMesh {
public:
    GlMesh();

    /// Sends the geometry first, if it has changed.
    void Draw(const Mesh& mesh, std::size_t part);

private:
    VertexArrayName _layout;
    BufferName _vertices;
    BufferName _indices;
    std::uint64_t _revision = 0;
};

} // namespace Vantel::Gles
