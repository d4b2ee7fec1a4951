/*
 * Creates textures to be rendered into, decides at what size they are stored and reads their
 * pixels back. The stored size may be smaller than the nominal one, so Pixels stretches what the
 * device returns to the size that callers expect.
 */
#include "engine/render/RenderTexture.h"

#include "engine/device/Screen.h"
#include "engine/reflect/Type.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/device/RenderDevice.h"
#include "engine/runtime/Engine.h"

namespace Vantel {
namespace {

Pixmap Stretched(Pixmap picture, int width, int height) {
    if (picture.Width() == width && picture.Height() == height) return picture;
    Pixmap stretched(width, height);
    for (int y = 0; y < height; ++y) {
        // Picks pixels without blending, rounding down: going from 4 columns to 2 takes columns 0
        // and 2.
        const Color32* from = &picture.At(0, y * picture.Height() / height);
        Color32* to = &stretched.At(0, y);
        for (int x = 0; x < width; ++x) to[x] = from[x * picture.Width() / width];
    }
    return stretched;
}

} // namespace

VANTEL_TYPE(RenderTexture);

RenderTexture::RenderTexture(int width, int height, RenderTextureOptions options) : _options(options) {
    SetSize(width, height);
}

Shared<RenderTexture> RenderTexture::OfScreenSize(RenderTextureOptions options) {
    return MakeShared<RenderTexture>(Screen::Width(), Screen::Height(), options);
}

glm::ivec2 RenderTexture::StoredSize() const {
    const RenderDevice* device = Engine::Backend<RenderDevice>();
    if (_options.exact || !device) return {Width(), Height()};
    // Follows the device's height relative to the screen's, but never enlarges. At 540 lines for a
    // screen of 1080, a texture of 300 by 200 is stored as 150 by 100.
    const float scale = std::min(1.0f, static_cast<float>(device->Resolution().y) / Screen::Size().y);
    return glm::max(glm::ivec2(glm::round(Size() * scale)), 1);
}

const Pixmap& RenderTexture::Pixels() const {
    if (RenderDevice* device = Engine::Backend<RenderDevice>()) {
        // Must come before the read, or a texture whose camera ran in an undrawn frame would yield
        // an outdated picture.
        RenderSystem::Get().CatchUp();
        _pixels = Stretched(device->Read(this, {}), Width(), Height());
    } else {
        _pixels = Pixmap(Width(), Height(), Color32::From(Color::Black));
    }
    // The picture lives in _pixels, so the next call replaces what this reference shows.
    return *_pixels;
}

} // namespace Vantel
