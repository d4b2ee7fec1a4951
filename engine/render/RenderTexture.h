#pragma once

#include <glm/ext/vector_int2.hpp>

#include "engine/render/Texture.h"

namespace Vantel {

struct RenderTextureOptions {
    bool depth = true;
    /// Has all its pixels even in a window, where other targets shrink with the screen. For photographs.
    bool exact = false;
    /// Smooths the edges of what is drawn into it.
    bool multisampled = false;

    bool operator==(const RenderTextureOptions&) const = default;
};

/// A texture that cameras and the `Painter` draw into. It starts transparent, and is freed when nobody holds it.
class RenderTexture final : public Texture {
public:
    RenderTexture() = default;
    RenderTexture(int width, int height, RenderTextureOptions options = {});

    static Shared<RenderTexture> OfScreenSize(RenderTextureOptions options = {});

    const RenderTextureOptions& Options() const { return _options; }
    /// How many pixels the device keeps.
    glm::ivec2 StoredSize() const;

    /// Reads the pixels back, as they look over black and at the texture's nominal size. Black without a device.
    const Pixmap& Pixels() const override;

private:
    RenderTextureOptions _options;
};

} // namespace Vantel
