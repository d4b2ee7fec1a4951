/*
 * Keeps a mesh's vertices and indices in device buffers and draws one part of it at a time. The
 * constructor records the vertex layout once, and Draw uploads again when the mesh's revision
 * differs from the last one sent.
 */
#include "backends/gles/GlMesh.h"

namespace Vantel::Gles {
namespace {

const void* BufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

template <class T>
void Send(GLenum buffer, const std::vector<T>& items) {
    glBufferData(buffer, static_cast<GLsizeiptr>(items.size() * sizeof(T)), items.data(), GL_STATIC_DRAW);
}

} // namespace

GlMesh::GlMesh() {
    glBindVertexArray(_layout);
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices);
    // In the order of the vertex shader's inputs.
    GLuint location = 0;
    const auto attribute = [&](GLint size, GLenum type, std::size_t offset) {
        glEnableVertexAttribArray(location);
        // Types other than float are normalised, so a tint byte of 255 reaches the shader as 1.0.
        glVertexAttribPointer(location++, size, type, type != GL_FLOAT, sizeof(Vertex), BufferOffset(offset));
    };
    attribute(3, GL_FLOAT, offsetof(Vertex, position));
    attribute(2, GL_FLOAT, offsetof(Vertex, uv));
    attribute(4, GL_UNSIGNED_BYTE, offsetof(Vertex, tint));
    attribute(3, GL_FLOAT, offsetof(Vertex, normal));
    attribute(3, GL_FLOAT, offsetof(Vertex, uv1));
}

void GlMesh::Draw(const Mesh& mesh, std::size_t part) {
    glBindVertexArray(_layout);
    if (_revision != mesh.Revision()) {
        _revision = mesh.Revision();
        // The layout remembers the index buffer but not this binding, so it is bound anew before
        // the upload.
        glBindBuffer(GL_ARRAY_BUFFER, _vertices);
        Send(GL_ARRAY_BUFFER, mesh.GetGeometry().vertices);
        Send(GL_ELEMENT_ARRAY_BUFFER, mesh.GetGeometry().indices);
    }
    // An unknown part throws. The offset is in bytes: a part whose first index is 6 starts at 24.
    const Mesh::Part& range = mesh.Parts().at(part);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(range.count), GL_UNSIGNED_INT,
                   BufferOffset(range.first * sizeof(GLuint)));
}

} // namespace Vantel::Gles
