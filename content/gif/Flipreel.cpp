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

constexpr std::size_t RebuiltTexturesPerFrame = 5;

/// The workers of all decodes together.
struct GifWorkers : Subsystem {
    static bool OneIsFree() {
        const auto& started = Engine::Get<GifWorkers>().started;
        return std::ranges::count(started, false, &AsyncResult<Bytes>::Done) < GifLimits::MaxWorkers;
    }

    void Run(Phase phase) override {
        if (phase == Phase::Destruction) std::erase_if(started, [](const auto& work) { return work.Done(); });
    }

    std::vector<AsyncResult<Bytes>> started;
};

} // namespace

template <class Copy>
Routine Flipreel<Copy>::Co_GetGIFTextures(Handle<Component> mb, Bytes bytes, Callback onComplete) {
    const auto fail = [&](std::string_view info) {
        onComplete({}, {}, typename Copy::Error(Copy::ErrorType::BadGIF, info));
    };
    GifData gifData;
    if (!SetGifData(bytes, gifData)) co_return fail("GIF file data set error");

    co_await Co_DecodeGIF(mb, std::move(gifData), [&](const Textures& textures, const Shared<UncompressedGIF>& record) {
        if (textures.empty()) return fail("GIF texture decode error");
        onComplete(textures, record, {});
    });
}

Routine GifDecoder::Co_DecodeGIF(Handle<Component> mb, GifData gifData, DecodeCallback onComplete) {
    if (!GifLimits::Allow(gifData)) co_return onComplete({}, {});

    const auto record = MakeShared<UncompressedGIF>();
    record->Width = gifData.m_logicalScreenWidth;
    record->Height = gifData.m_logicalScreenHeight;
    record->ColorTable = gifData.m_globalColorTable;
    record->TextureBytes.resize(gifData.m_imageBlockList.size());

    const auto filled = MakeShared<std::size_t>(0);
    std::vector<RoutineHandle> images;
    for (ImageBlock& block : gifData.m_imageBlockList) {
        co_await Until{GifWorkers::OneIsFree};
        if (!mb) break;
        const auto fill = [record, filled, slot = images.size()](const Bytes& indices) {
            record->TextureBytes[slot] = indices;
            ++*filled;
        };
        images.push_back(mb->StartRoutine(Co_DecodeGIFFrame(std::move(block), fill)));
    }
    for (const RoutineHandle& image : images) co_await image;
    if (*filled != record->TextureBytes.size()) co_return onComplete({}, {});

    Textures textures;
    for (const Bytes& indices : record->TextureBytes) {
        textures.push_back(CreateTexture2D(record->Width, record->Height, indices, record->ColorTable));
        co_await NextFrame{};
    }
    onComplete(textures, record);
}

Routine GifDecoder::Co_DecodeGIFFrame(ImageBlock block, std::function<void(const Bytes&)> onComplete) {
    const auto indices = OnWorker([image = std::move(block)] { return Lzw::GetDecodedData(image); });
    Engine::Get<GifWorkers>().started.push_back(indices);
    co_await Until{[&] { return indices.Done(); }};
    if (indices.Error().empty()) co_return onComplete(indices.Value());
    Log::Error(indices.Error());
}

Routine GifDecoder::GetGIFTextures(Shared<UncompressedGIF> gifFile, std::function<void(const Textures&)> onComplete) {
    Textures textures;
    for (std::size_t i = 0; i < gifFile->TextureBytes.size(); ++i) {
        textures.push_back(
            CreateTexture2D(gifFile->Width, gifFile->Height, gifFile->TextureBytes[i], gifFile->ColorTable));
        if (i % RebuiltTexturesPerFrame == 0) co_await NextFrame{};
    }
    onComplete(textures);
}

Shared<Texture> GifDecoder::CreateTexture2D(int width, int height, ByteView textureBytes,
                                            std::span<const Color32> globalColorTable) {
    Pixmap picture(width, height);
    std::bitset<256> reported; // Once an index: a line for each pixel could be millions.
    for (int y = height - 1; y >= 0 && !textureBytes.empty(); --y) {
        const std::span<Color32> row(&picture.At(0, y), std::min<std::size_t>(width, textureBytes.size()));
        for (std::size_t x = 0; x < row.size(); ++x) {
            const std::uint8_t index = textureBytes[x];
            if (index < globalColorTable.size()) {
                row[x] = globalColorTable[index];
            } else if (!reported[index]) {
                reported[index] = true;
                Log::Error("colorIndex exceeded the size of colorTable. colorTable.Count:{} colorIndex:{}",
                           globalColorTable.size(), index);
            }
        }
        textureBytes = textureBytes.subspan(row.size());
    }
    return MakeShared<Texture>(std::move(picture));
}

template class Flipreel<HostCopy>;
template class Flipreel<Venturis::VenturisCopy>;

} // namespace Pelmar::Common
