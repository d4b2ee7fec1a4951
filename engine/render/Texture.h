#pragma once

#include <optional>

#include "engine/assets/Asset.h"
#include "engine/math/Vector.h"
#include "engine/render/device/DeviceResource.h"
#include "engine/render/image/Pixmap.h"

namespace Vantel {

enum class TextureWrap { Clamp, Repeat };
/// `Trilinear` blends between mipmaps, at twice the cost; it is for floors and other things seen at a slant.
enum class TextureFilter { Point, Bilinear, Trilinear };

/// A picture that can be drawn. It may be made on any thread; from then on it belongs to the main one.
class Texture : public Asset, public DeviceResource {
public:
    static void Describe(Type<Texture>& type);

    Texture() = default;
    explicit Texture(Pixmap picture) { SetPixels(std::move(picture)); }
    Texture(int width, int height, Color32 fill = {}) : Texture(Pixmap(width, height, fill)) {}

    /// The payload is a picture file. It is decoded only when its pixels are first needed.
    void Load(AssetContent content, ReadContext& context) override;

    int Width() const { return _width; }
    int Height() const { return _height; }
    Vec2 Size() const { return {_width, _height}; }
    Vec2 TexelSize() const { return 1.0f / Size(); }

    virtual const Pixmap& Pixels() const;
    /// For one who keeps them itself: a packed picture is decoded without the texture holding on to the result.
    Pixmap CopyOfPixels() const { return _pixels ? *_pixels : Decode(); }
    /// The texture takes on the picture's size.
    void SetPixels(Pixmap picture);
    /// For changing some pixels in place. Ask again for every batch of changes, and keep the size.
    Pixmap& Edit();

    TextureWrap Wrap() const { return _wrap; }
    void SetWrap(TextureWrap wrap) { _wrap = wrap; }
    TextureFilter Filter() const { return _filter; }
    void SetFilter(TextureFilter filter) { _filter = filter; }
    /// Whether smaller copies are kept, so that it does not shimmer when it is drawn small.
    bool Mipmaps() const { return _mipmaps; }

protected:
    /// Throws `ImageError` for a size that no picture may have.
    void SetSize(int width, int height);

    mutable std::optional<Pixmap> _pixels;

private:
    Pixmap Decode() const;

    mutable Bytes _file;
    int _width = 1;
    int _height = 1;
    TextureWrap _wrap = TextureWrap::Clamp;
    TextureFilter _filter = TextureFilter::Bilinear;
    bool _mipmaps = false;
};

} // namespace Vantel
