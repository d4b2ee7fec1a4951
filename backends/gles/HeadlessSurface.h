#pragma once

#include "backends/gles/GlSurface.h"

namespace Vantel {

/// A screen in memory, which needs no display. The driver is loaded only when something is first drawn.
class HeadlessSurface : public GlSurface {
public:
    explicit HeadlessSurface(glm::ivec2 size) : _size(size) {}
    HeadlessSurface(const HeadlessSurface&) = delete;
    HeadlessSurface& operator=(const HeadlessSurface&) = delete;
    ~HeadlessSurface() override;

    void MakeCurrent() override;
    glm::ivec2 Size() const override { return _size; }
    bool IsWatched() const override { return false; }
    void Present() override;

private:
    glm::ivec2 _size;
    void* _display = nullptr;
    void* _surface = nullptr;
    void* _context = nullptr;
};

} // namespace Vantel
