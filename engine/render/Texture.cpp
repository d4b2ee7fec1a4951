/*
 * Holds a picture either as a packed file or as decoded pixels, and decodes when the pixels are
 * first read. Changes to the pixels go through Revise, which tells a render device that its copy
 * is stale.
 */
#include "engine/render/Texture.h"

#include <utility>

#include "engine/reflect/Type.h"
#include "engine/render/image/ImageCodec.h"
#include "engine/runtime/Log.h"

namespace Vantel {

void Texture::Describe(Type<Texture>& type) {
    type.Field("width", &Texture::_width);
    type.Field("height", &Texture::_height);
    type.Field("wrap", &Texture::_wrap);
    type.Field("filter", &Texture::_filter);
    type.Field("mipmaps", &Texture::_mipmaps);
}
VANTEL_TYPE(Texture);

void Texture::Load(AssetContent content, ReadContext& context) {
    // The payload is taken out first, because the next line gives the content away.
    _file = std::move(content.payload);
    Asset::Load(std::move(content), context);
    Pixmap::CheckSize(_width, _height);
}

const Pixmap& Texture::Pixels() const {
    if (!_pixels) _pixels = Decode();
    return *_pixels;
}

Pixmap Texture::Decode() const {
    if (_file.empty()) return {_width, _height};
    try {
        Pixmap picture = DecodeImage(_file);
        if (picture.Width() != _width || picture.Height() != _height) throw ImageError("It is not of the stated size");
        return picture;
    } catch (const ImageError& error) {
        Log::Error("The texture [{}] is damaged: {}", Name(), error.what());
        // Dropping the damaged file means that the error is logged once; later calls return a
        // blank picture of the stated size.
        _file = {};
        return {_width, _height};
    }
}

void Texture::SetPixels(Pixmap picture) {
    // Throws for a bad size before anything has changed.
    SetSize(picture.Width(), picture.Height());
    _pixels = std::move(picture);
    _file = {};
    Revise();
}

Pixmap& Texture::Edit() {
    // Fills _pixels if need be, so that the dereference below is valid.
    Pixels();
    Revise();
    return *_pixels;
}

void Texture::SetSize(int width, int height) {
    Pixmap::CheckSize(width, height);
    _width = width;
    _height = height;
}

} // namespace Vantel
