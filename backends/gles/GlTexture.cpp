/*
 * Keeps the device's side of a texture up to date and binds it for sampling, drawing or reading.
 * Ordinary textures are uploaded again when their revision changes. Render textures get
 * framebuffers through EnsureBuffers, and multisampled drawing is resolved into the plain texture
 * when someone samples or reads it.
 */
#include "backends/gles/GlTexture.h"

namespace Vantel::Gles {
namespace {

constexpr GLsizei Samples = 4;

void Premultiply(Pixmap& picture) {
    for (Color32& pixel : std::span{&picture.At(0, 0), picture.Pixels().size()}) {
        if (pixel.a == 255) continue;
        // Adding 127 rounds to the nearest: 200 at alpha 127 gives 25527 / 255, so 100, where
        // plain division would give 99.
        const auto scaled = [&](int channel) { return static_cast<std::uint8_t>((channel * pixel.a + 127) / 255); };
        pixel = {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
    }
}

void SetSampling(const Texture& texture, bool mipmaps) {
    const GLint wrap = texture.Wrap() == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    const GLint enlarged = texture.Filter() == TextureFilter::Point ? GL_NEAREST : GL_LINEAR;
    GLint reduced = enlarged;
    // Bilinear takes the nearest mipmap level and trilinear blends two; point filtering ignores
    // mipmaps.
    if (mipmaps && texture.Filter() == TextureFilter::Bilinear) reduced = GL_LINEAR_MIPMAP_NEAREST;
    if (mipmaps && texture.Filter() == TextureFilter::Trilinear) reduced = GL_LINEAR_MIPMAP_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, enlarged);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, reduced);
}

// Attaches to the framebuffer bound at the time. With 0 samples the storage is an ordinary one.
void Attach(GLuint buffer, GLenum attachment, GLenum format, GLsizei samples, glm::ivec2 size) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

// Clearing obeys the scissor and the depth mask, so both are opened first, and they stay that way.
void ClearAll() {
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

} // namespace

void GlTexture::BindForSampling(const Texture& texture) {
    glBindTexture(GL_TEXTURE_2D, _name);
    if (const auto* target = dynamic_cast<const RenderTexture*>(&texture)) {
        EnsureBuffers(*target);
        Resolve();
    } else if (_revision != texture.Revision()) {
        Upload(texture);
    }
    // A render texture has level 0 alone, and a mipmap filter would make it incomplete for
    // sampling.
    SetSampling(texture, texture.Mipmaps() && !_buffers);
}

void GlTexture::BindForDrawing(const RenderTexture& texture) {
    EnsureBuffers(texture);
    _buffers->unresolved = texture.Options().multisampled;
    glBindFramebuffer(GL_FRAMEBUFFER, _buffers->unresolved ? _buffers->multisampled : _buffers->plain);
}

void GlTexture::BindForReading(const RenderTexture& texture) {
    EnsureBuffers(texture);
    Resolve();
    // Resolve leaves the multisampled framebuffer bound for reading, so the plain one is bound for
    // both uses here.
    glBindFramebuffer(GL_FRAMEBUFFER, _buffers->plain);
}

GLuint GlTexture::LatestPixels(const RenderTexture& texture) {
    GLint bound = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
    EnsureBuffers(texture);
    // EnsureBuffers may have bound its own framebuffers, so the earlier one is put back.
    glBindFramebuffer(GL_FRAMEBUFFER, bound);
    return _buffers->unresolved ? _buffers->multisampled : _buffers->plain;
}

void GlTexture::Upload(const Texture& texture) {
    _revision = texture.Revision();
    Pixmap picture = texture.CopyOfPixels();
    Premultiply(picture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, picture.Width(), picture.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 picture.Pixels().data());
    if (texture.Mipmaps()) glGenerateMipmap(GL_TEXTURE_2D);
}

void GlTexture::EnsureBuffers(const RenderTexture& texture) {
    const glm::ivec2 size = texture.StoredSize();
    if (_buffers && _buffers->size == size) return;
    // Replacing the buffers frees the old ones and their pixels. The new value starts zeroed, so
    // nothing counts as unresolved yet.
    _buffers.emplace().size = size;

    GLint bound = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    glBindTexture(GL_TEXTURE_2D, _name);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glBindTexture(GL_TEXTURE_2D, bound);
    glBindFramebuffer(GL_FRAMEBUFFER, _buffers->plain);
    // The plain framebuffer draws straight into the texture, which is why its pixels can be
    // sampled without a copy.
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _name, 0);

    const GLsizei samples = texture.Options().multisampled ? Samples : 0;
    if (samples > 0) {
        ClearAll();
        glBindFramebuffer(GL_FRAMEBUFFER, _buffers->multisampled);
        Attach(_buffers->samples, GL_COLOR_ATTACHMENT0, GL_RGBA8, samples, size);
    }
    // Goes to the framebuffer bound last, the multisampled one if there is one, as attachments
    // must agree in their samples.
    if (texture.Options().depth) Attach(_buffers->depth, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, samples, size);
    ClearAll();
}

void GlTexture::Resolve() {
    if (!_buffers->unresolved) return;
    // Further sampling skips the copy until BindForDrawing sets this again.
    _buffers->unresolved = false;
    const glm::ivec2 size = _buffers->size;
    // A scissor would clip the copy. Depth is not copied.
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _buffers->multisampled);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _buffers->plain);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

} // namespace Vantel::Gles
