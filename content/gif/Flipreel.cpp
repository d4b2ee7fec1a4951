/*
 * Turns GIF bytes, or a record of already decoded images, into textures. `Co_GetGIFTextures`
 * parses on a worker and passes the result to `Co_DecodeGIF`, which starts one routine per image
 * and collects their results by slot; `GetGIFTextures` skips the LZW work and only paints. Both
 * ways meet in `Paint`, which may run on any thread, and `TextureOf`, which belongs on the main
 * one. The list in `GifWorkers` is shared by all decodes and has no lock, so workers are started
 * and counted on one thread only.
 */
#include "content/gif/Flipreel.h"

#include <algorithm>
#include <bitset>

#include "content/gif/GifLimits.h"
#include "content/gif/Lzw.h"
#include "content/twins/Flipreel.h"
#include "core/results/Error.h"
#include "engine/render/Texture.h"
#include "engine/routine/OnWorker.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Log.h"

using namespace Vantel;

namespace Pelmar::Common {
namespace {

// `GetGIFTextures` pauses after textures 0, 5, 10 and so on, so the first frame completes just
// one.
constexpr std::size_t RebuiltTexturesPerFrame = 5;

/// The workers of all decodes together.
struct GifWorkers : Subsystem {
    // Finished workers stay in the list until the next sweep, so the unfinished ones are counted
    // instead of taking the size.
    static bool OneIsFree() {
        const auto& started = Engine::Get<GifWorkers>().started;
        return std::ranges::count_if(started, [](const auto& work) { return !work(); }) < GifLimits::MaxWorkers;
    }

    void Run(Phase phase) override {
        if (phase == Phase::Destruction) std::erase_if(started, [](const auto& work) { return work(); });
    }

    /// Whether each has finished.
    std::vector<std::function<bool()>> started;
};

/// Runs `work` on a thread of its own, counted among the GIF workers.
template <class Work>
auto OnGifWorker(Work work) {
    // Does not wait for a free worker; callers await `OneIsFree` first, or the limit is exceeded.
    // The list entry holds a copy of the result, so it can be polled even after the caller has
    // dropped its own.
    const auto result = OnWorker(std::move(work));
    Engine::Get<GifWorkers>().started.push_back([result] { return result.Done(); });
    return result;
}

} // namespace

template <class Copy>
Routine Flipreel<Copy>::Co_GetGIFTextures(Handle<Component> mb, Bytes bytes, Callback onComplete) {
    const auto fail = [&](std::string_view info) {
        onComplete({}, {}, typename Copy::Error(Copy::ErrorType::BadGIF, info));
    };
    // A file of many images takes longer to read than a frame may. Whatever a worker holds is let go of there, as
    // giving back large blocks of memory is slow too.
    const auto parsed = OnWorker([file = std::move(bytes)]() mutable {
        const Bytes held = std::move(file);
        auto gifData = std::make_shared<GifData>();
        return SetGifData(held, *gifData) ? gifData : nullptr;
    });
    co_await parsed;
    if (!parsed.Value()) co_return fail("GIF file data set error");

    co_await Co_DecodeGIF(mb, std::move(*parsed.Value()),
                          [&](const Textures& textures, const Shared<UncompressedGIF>& record) {
                              // An empty list is how `Co_DecodeGIF` reports its failures, since
                              // its callback carries no error.
                              if (textures.empty()) return fail("GIF texture decode error");
                              onComplete(textures, record, {});
                          });
}

Routine GifDecoder::Co_DecodeGIF(Handle<Component> mb, GifData gifData, DecodeCallback onComplete) {
    // Checked before anything is sized by the numbers in the file.
    if (!GifLimits::Allow(gifData)) co_return onComplete({}, {});

    const auto record = MakeShared<UncompressedGIF>();
    record->Width = gifData.m_logicalScreenWidth;
    record->Height = gifData.m_logicalScreenHeight;
    record->ColorTable = gifData.m_globalColorTable;
    record->TextureBytes.resize(gifData.m_imageBlockList.size());

    // One slot for each image, so that images which finish out of order still land in file order.
    // The shared pointers keep the slots alive for as long as a `fill` exists.
    const auto painted = std::make_shared<std::vector<PaintedImage>>(record->TextureBytes.size());
    const auto filled = MakeShared<std::size_t>(0);
    std::vector<RoutineHandle> images;
    for (ImageBlock& block : gifData.m_imageBlockList) {
        co_await Until{GifWorkers::OneIsFree};
        // The component may go away during the wait. The images not started then leave `filled`
        // short, and nothing is handed over.
        if (!mb) break;
        const auto fill = [record, painted, filled, slot = images.size()](PaintedImage& image) {
            // The record takes the indices before the rest of the image moves on to `painted`,
            // which needs only the picture and the flags.
            record->TextureBytes[slot] = std::move(image.indices);
            (*painted)[slot] = std::move(image);
            ++*filled;
        };
        images.push_back(mb->StartRoutine(
            Co_DecodeGIFFrame(std::move(block), record->Width, record->Height, record->ColorTable, fill)));
    }
    for (const RoutineHandle& image : images) co_await image;
    // An image whose worker failed never calls `fill`. With 9 of 10 slots filled the whole decode
    // fails, rather than giving a list with a gap.
    if (*filled != record->TextureBytes.size()) co_return onComplete({}, {});

    Textures textures;
    for (PaintedImage& image : *painted) {
        textures.push_back(TextureOf(image, record->ColorTable.size()));
        co_await NextFrame{};
    }
    onComplete(textures, record);
}

Routine GifDecoder::Co_DecodeGIFFrame(ImageBlock block, int width, int height, std::vector<Color32> globalColorTable,
                                      std::function<void(PaintedImage&)> onComplete) {
    const Painting image =
        OnGifWorker([image = std::move(block), width, height, palette = std::move(globalColorTable)]() mutable {
            // Moved into a local so that the block is freed on the worker, not with the closure.
            const ImageBlock held = std::move(image);
            return std::make_shared<PaintedImage>(Paint(Lzw::GetDecodedData(held), width, height, palette));
        });
    co_await image;
    if (image.Error().empty()) co_return onComplete(*image.Value());
    Log::Error(image.Error());
}

Routine GifDecoder::GetGIFTextures(Shared<UncompressedGIF> gifFile, std::function<void(const Textures&)> onComplete) {
    const std::size_t count = gifFile->TextureBytes.size();
    std::vector<Painting> painted;
    Textures textures;
    for (std::size_t i = 0; i < count; ++i) {
        // Colours for the next few textures are made while this one waits.
        while (painted.size() < count && (painted.size() <= i || GifWorkers::OneIsFree())) {
            // The loop always starts the painting that texture `i` needs, waiting if it must, and
            // goes further ahead only while a worker is free. With `i` at 4, a size of 4 forces a
            // wait, while a size of 6 ends the loop as soon as all workers are busy.
            co_await Until{GifWorkers::OneIsFree};
            const std::size_t next = painted.size();
            painted.push_back(
                StartPainting(gifFile->Width, gifFile->Height, gifFile->TextureBytes[next], gifFile->ColorTable));
        }
        co_await painted[i];
        // Without a thread to paint on, the main one does.
        if (!painted[i].Value()) {
            textures.push_back(
                CreateTexture2D(gifFile->Width, gifFile->Height, gifFile->TextureBytes[i], gifFile->ColorTable));
        } else {
            textures.push_back(TextureOf(*painted[i].Value(), gifFile->ColorTable.size()));
        }
        // Emptied and not erased, because the size of `painted` is also the index of the next
        // image to start.
        painted[i] = {};
        if (i % RebuiltTexturesPerFrame == 0) co_await NextFrame{};
    }
    onComplete(textures);
}

auto GifDecoder::StartPainting(int width, int height, Bytes indices, std::vector<Color32> globalColorTable)
    -> Painting {
    return OnGifWorker([width, height, indices = std::move(indices), palette = std::move(globalColorTable)]() mutable {
        return std::make_shared<PaintedImage>(Paint(std::move(indices), width, height, palette));
    });
}

Shared<Texture> GifDecoder::CreateTexture2D(int width, int height, ByteView textureBytes,
                                            std::span<const Color32> globalColorTable) {
    PaintedImage image = Paint({textureBytes.begin(), textureBytes.end()}, width, height, globalColorTable);
    return TextureOf(image, globalColorTable.size());
}

auto GifDecoder::Paint(Bytes indices, int width, int height, std::span<const Color32> globalColorTable)
    -> PaintedImage {
    PaintedImage image{std::move(indices), Pixmap(width, height)};
    Pixmap& picture = *image.picture;
    ByteView rest = image.indices;
    // The first indices go to the highest `y`. With a width of 4, a height of 3 and 10 indices,
    // rows 2 and 1 are filled and row 0 gets two pixels. Indices beyond the last row are ignored.
    for (int y = height - 1; y >= 0 && !rest.empty(); --y) {
        const std::span<Color32> row(&picture.At(0, y), std::min<std::size_t>(width, rest.size()));
        for (std::size_t x = 0; x < row.size(); ++x) {
            const std::uint8_t index = rest[x];
            if (index < globalColorTable.size()) {
                row[x] = globalColorTable[index];
            } else {
                // Only noted here, as this may be a worker thread; `TextureOf` does the logging.
                // An index is one byte, so 256 flags cover them all.
                image.beyondPalette[index] = true;
            }
        }
        rest = rest.subspan(row.size());
    }
    return image;
}

// Works once for each image: the picture is moved into the texture and the image is then reset,
// which leaves `picture` empty.
Shared<Texture> GifDecoder::TextureOf(PaintedImage& image, std::size_t paletteSize) {
    // Once an index: a line for each pixel could be millions.
    for (std::size_t index = 0; index < image.beyondPalette.size(); ++index) {
        if (!image.beyondPalette[index]) continue;
        Log::Error("colorIndex exceeded the size of colorTable. colorTable.Count:{} colorIndex:{}", paletteSize, index);
    }
    auto texture = MakeShared<Texture>(std::move(*image.picture));
    image = {};
    return texture;
}

template class Flipreel<HostCopy>;
template class Flipreel<Venturis::VenturisCopy>;

} // namespace Pelmar::Common
