#pragma once

#include <optional>

#include "backends/gles/GlObject.h"
#include "engine/render/RenderTexture.h"

namespace Vantel::Gles {

/// A texture on the device. That of a render texture also has the buffers that are drawn into. Any call may change
/// which framebuffer is bound, and which texture on the active unit.
class GlTexture {
public:
    /// Brings it up to date and binds it to the active unit.
    void BindForSampling(const Texture& texture);
    void BindForDrawing(const RenderTexture& texture);
    void BindForReading(const RenderTexture& texture);
    /// The framebuffer that holds its latest pixels, which is left as it is, multisampled or not. Binds nothing.
    GLuint LatestPixels(const RenderTexture& texture);

private:
    struct Buffers {
        FramebufferName plain;
        /// Where a multisampled texture is drawn, until it is resolved into the plain one.
        FramebufferName multisampled;
        RenderbufferName samples;
        RenderbufferName depth;
        glm::ivec2 size;
        bool unresolved;
    };

    void Upload(const Texture& texture);
    void EnsureBuffers(const RenderTexture& texture);
    void Resolve();

    TextureName _name;
    std::uint64_t _revision = 0;
    std::optional<Buffers> _buffers;
};

} // namespace Vantel::Gles
