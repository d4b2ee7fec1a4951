/*
 * Ties OpenGL names to the lifetime of C++ objects and keeps device copies per engine resource,
 * dropping a copy after its resource has died.
 */
#pragma once

#include <map>

#include <GLES3/gl3.h>

#include "engine/render/device/DeviceResource.h"

namespace Vantel::Gles {

/// Owns one OpenGL name.
template <auto Generate, auto Delete>
class GlObject {
public:
    GlObject() { Generate(1, &_name); }
    // A copy would delete the same name twice.
    GlObject(const GlObject&) = delete;
    GlObject& operator=(const GlObject&) = delete;
    ~GlObject() { Delete(1, &_name); }

    operator GLuint() const { return _name; }

private:
    GLuint _name = 0;
};

using BufferName = GlObject<glGenBuffers, glDeleteBuffers>;
using FramebufferName = GlObject<glGenFramebuffers, glDeleteFramebuffers>;
using RenderbufferName = GlObject<glGenRenderbuffers, glDeleteRenderbuffers>;
using TextureName = GlObject<glGenTextures, glDeleteTextures>;
using VertexArrayName = GlObject<glGenVertexArrays, glDeleteVertexArrays>;

/// The device's copies of one kind of resource, each made when it is first asked for.
template <class Copy>
class Copies {
public:
    Copy& Of(const DeviceResource& resource) { return _copies[resource.Identity()]; }

    // Erasing a copy may delete OpenGL names, so the context must be current.
    void FreeOrphans() {
        std::erase_if(_copies, [](const auto& entry) { return entry.first.expired(); });
    }

private:
    // Ordered by owner, not address, so an expired key keeps its place and a new resource at an
    // old address is not mistaken for it.
    std::map<std::weak_ptr<const void>, Copy, std::owner_less<>> _copies;
};

} // namespace Vantel::Gles
