#pragma once

#include <memory>
#include <optional>

#include "backends/gles/GlSurface.h"
#include "engine/render/device/RenderDevice.h"

namespace Vantel {

/// Draws with OpenGL ES 3.0, the same way in a window and in memory. It touches its surface only when it first has
/// to draw or read; the surface must outlive it.
///
///     HeadlessSurface surface{{1080, 2160}};
///     GlesDevice device{surface};
///     engine.Attach<RenderDevice>(device);
class GlesDevice final : public RenderDevice {
public:
    explicit GlesDevice(GlSurface& surface);
    ~GlesDevice() override;

    glm::ivec2 Resolution() const override { return _surface.Size(); }
    bool IsWatched() const override { return _surface.IsWatched(); }

    void SetTarget(const RenderTexture* target, const Rect& region) override;
    void Clear(std::optional<Color> color) override;
    void Draw(const DrawCall& call) override;
    bool Copy(const RenderTexture& source, const RenderTexture* destination) override;
    bool CopyOntoBlankScreen(const RenderTexture& source) override;

    Pixmap Read(const RenderTexture* source, std::vector<Color32> storage) override;
    void EndFrame() override;

private:
    struct Objects;

    Objects& Gl();
    void BindTarget();
    void ClearScreen();
    void BindTextures(const DrawCall& call);
    /// Notes that drawing moves to another target, which hands the last one over to the rasteriser.
    void MoveTo(const RenderTexture* target);
    void HandOverEarly(std::size_t triangles);

    GlSurface& _surface;
    std::unique_ptr<Objects> _objects;
    const RenderTexture* _target = nullptr;
    Rect _region;
    bool _screenChanged = false;
    /// A clear of the whole screen waits for what is next done there. Left in place, it would be drawn on its own: the
    /// software rasteriser finishes whatever a target holds before it draws in another one.
    std::optional<Color> _screenClear;
    /// The software rasteriser starts on a target only once it has been handed all of it, when drawing moves on; the
    /// first part of a large picture is handed over early, as soon as the rasteriser is free, so that it draws that
    /// while the rest is prepared.
    bool _handsOverEarly = false;
    std::optional<const RenderTexture*> _drawingInto;
    std::size_t _trianglesInTarget = 0;
    bool _handedOver = false;
};

} // namespace Vantel
