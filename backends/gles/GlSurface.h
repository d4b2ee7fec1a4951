#pragma once

#include <glm/ext/vector_int2.hpp>

namespace Vantel {

/// An OpenGL ES 3.0 context and the screen that it draws on, which has 8-bit colour channels and a depth buffer.
class GlSurface {
public:
    virtual ~GlSurface() = default;

    /// Called once, on the main thread, before the first use of OpenGL. Throws if there is no context to be had.
    virtual void MakeCurrent() = 0;
    /// In real pixels. It may change between frames.
    virtual glm::ivec2 Size() const = 0;
    /// True for a window, which is drawn every frame.
    virtual bool IsWatched() const { return true; }
    virtual void Present() = 0;
};

} // namespace Vantel
