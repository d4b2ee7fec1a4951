#pragma once

#include <bitset>
#include <functional>
#include <memory>
#include <optional>

#include "content/gif/Extension.h"
#include "content/gif/GifParser.h"
#include "content/gif/UncompressedGIF.h"
#include "core/HostCopy.h"
#include "engine/render/image/Pixmap.h"
#include "engine/routine/AsyncResult.h"
#include "engine/runtime/Bytes.h"
#include "engine/scene/Component.h"

namespace Vantel {
class Texture;
}

namespace Pelmar::Common {

using Textures = std::vector<Vantel::Shared<Vantel::Texture>>;

/// Makes one texture of each image of a GIF. The file is parsed on a worker thread; each image's LZW work and its
/// colours are done on a worker thread of its own, a few at a time; the textures are then made on the main thread,
/// spread over frames, from colours that are ready.
///
/// Every image is taken as an opaque picture of the whole logical screen, coloured through the global palette. Local
/// palettes, positions, interlacing, transparency, delays and disposal are parsed and not used.
class GifDecoder : public GifParser {
public:
    using GifData = Common::GifData;
    using ImageBlock = Common::ImageBlock;
    using GraphicControlExtension = Common::GraphicControlExtension;
    using CommentExtension = Common::CommentExtension;
    using PlainTextExtension = Common::PlainTextExtension;
    using ApplicationExtension = Common::ApplicationExtension;
    using UncompressedGIF = Common::UncompressedGIF;

    using DecodeCallback = std::function<void(const Textures&, const Vantel::Shared<UncompressedGIF>&)>;

    /// Hands over nothing for a GIF that `GifLimits` does not allow. `mb` runs the routines of the single images.
    static Vantel::Routine Co_DecodeGIF(Vantel::Handle<Vantel::Component> mb, GifData gifData,
                                        DecodeCallback onComplete);

    /// Makes the textures again from a record whose `ColorTable` is filled.
    static Vantel::Routine GetGIFTextures(Vantel::Shared<UncompressedGIF> gifFile,
                                          std::function<void(const Textures&)> onComplete);

private:
    /// One image's palette indices and the picture that they make, which the texture takes over.
    struct PaintedImage {
        Vantel::Bytes indices;
        std::optional<Vantel::Pixmap> picture;
        std::bitset<256> beyondPalette; ///< The indices that it holds and the palette lacks.
    };
    using Painting = Vantel::AsyncResult<std::shared_ptr<PaintedImage>>;

    /// Does not call `onComplete` if the worker fails. The image is laid out on a picture of the logical screen.
    static Vantel::Routine Co_DecodeGIFFrame(ImageBlock block, int width, int height,
                                             std::vector<Vantel::Color32> globalColorTable,
                                             std::function<void(PaintedImage&)> onComplete);

    /// A pixel that `textureBytes` does not reach, or whose index is beyond the palette, stays clear.
    static Vantel::Shared<Vantel::Texture> CreateTexture2D(int width, int height, Vantel::ByteView textureBytes,
                                                           std::span<const Vantel::Color32> globalColorTable);

    /// The colours of a texture, on any thread.
    static PaintedImage Paint(Vantel::Bytes indices, int width, int height,
                              std::span<const Vantel::Color32> globalColorTable);
    /// Logs the indices beyond the palette. Main thread only.
    static Vantel::Shared<Vantel::Texture> TextureOf(PaintedImage& image, std::size_t paletteSize);
    /// Starts a worker that paints the indices. The caller first waits until one of the few workers is free.
    static Painting StartPainting(int width, int height, Vantel::Bytes indices,
                                  std::vector<Vantel::Color32> globalColorTable);
};

/// The GIF decoder, with the errors of one framework copy.
template <class Copy>
class Flipreel : public GifDecoder {
public:
    using Callback =
        std::function<void(const Textures&, const Vantel::Shared<UncompressedGIF>&, const typename Copy::Error&)>;

    /// Parses and decodes a file. A failure hands over nothing, and `BadGIF`.
    static Vantel::Routine Co_GetGIFTextures(Vantel::Handle<Vantel::Component> mb, Vantel::Bytes bytes,
                                             Callback onComplete);
};

} // namespace Pelmar::Common

namespace Pelmar::Services {
using Flipreel = Common::Flipreel<HostCopy>;
}
