/*
 * Parses the bytes of a GIF into a GifData without decompressing the images. SetGifData runs two
 * steps over one ByteReader: SetGifHeader reads up to the global colour table, then SetGifBlock
 * picks a reader for each block by peeking at its first bytes, until the trailer. The reader's
 * position is the shared state, so each function must consume exactly its own block.
 */
#include "content/gif/GifParser.h"

#include "content/gif/ByteReader.h"
#include "engine/runtime/Log.h"

namespace Pelmar::Common {
using namespace Vantel;

namespace {

constexpr std::uint8_t ImageSeparator = 0x2C;
constexpr std::uint8_t ExtensionIntroducer = 0x21;
constexpr std::uint8_t Trailer = 0x3B;

constexpr std::uint8_t PlainTextLabel = 0x01;
constexpr std::uint8_t GraphicControlLabel = 0xF9;
constexpr std::uint8_t CommentLabel = 0xFE;
constexpr std::uint8_t ApplicationLabel = 0xFF;

constexpr std::size_t PlainTextHeaderSize = 12;
constexpr int LastDisposalMethod = 3;

/// `count` bits of a packed byte, from bit `first` up.
int Bits(std::uint8_t packed, int first, int count = 1) {
    // Bits(0x14, 2, 3) shifts 0x14 down to 5 and masks it with 7, giving 5.
    return (packed >> first) & ((1 << count) - 1);
}

int ColorTableSize(std::uint8_t packed) {
    // The three low bits hold an exponent: 0 means 2 colours, 7 means 256.
    return 2 << Bits(packed, 0, 3);
}

template <class... Fields>
void ReadBytes(ByteReader& reader, Fields&... fields) {
    ((fields = reader.Byte()), ...);
}

std::vector<Color32> ReadColorTable(ByteReader& reader, int size) {
    // The file stores only red, green and blue, so alpha is set here and stays opaque.
    std::vector<Color32> table(size, Color32{0, 0, 0, 255});
    for (Color32& color : table) ReadBytes(reader, color.r, color.g, color.b);
    return table;
}

template <class SubBlock>
void ReadSubBlocks(ByteReader& reader, std::vector<SubBlock>& blocks) {
    // A size of zero ends the chain. That byte is consumed but not stored, and the next block
    // starts right after it.
    while (const std::uint8_t size = reader.Byte()) {
        const auto data = reader.Take(size);
        blocks.push_back({size, {data.begin(), data.end()}});
    }
}

bool SetGifHeader(ByteReader& reader, GifData& gif) {
    ReadBytes(reader, gif.m_sig0, gif.m_sig1, gif.m_sig2);
    if (gif.signature() != "GIF") {
        Log::Error("This is not GIF image.");
        return false;
    }
    ReadBytes(reader, gif.m_ver0, gif.m_ver1, gif.m_ver2);
    if (gif.version() != "87a" && gif.version() != "89a") {
        Log::Error("GIF version error.\nSupported only GIF87a or GIF89a.");
        return false;
    }

    gif.m_logicalScreenWidth = reader.UInt16();
    gif.m_logicalScreenHeight = reader.UInt16();
    const std::uint8_t packed = reader.Byte();
    // For a packed byte of 0xF7, the table flag is 1, the colour resolution 7 + 1 = 8, the sort
    // flag 0 and the table size 256.
    gif.m_globalColorTableFlag = Bits(packed, 7);
    gif.m_colorResolution = Bits(packed, 4, 3) + 1;
    gif.m_sortFlag = Bits(packed, 3);
    // Set even when the flag is clear, so only an empty m_globalColorTable shows that there is no
    // table.
    gif.m_sizeOfGlobalColorTable = ColorTableSize(packed);
    ReadBytes(reader, gif.m_bgColorIndex, gif.m_pixelAspectRatio);
    if (gif.m_globalColorTableFlag) gif.m_globalColorTable = ReadColorTable(reader, gif.m_sizeOfGlobalColorTable);
    return true;
}

void SetImageBlock(ByteReader& reader, GifData& gif) {
    ImageBlock image;
    image.m_imageSeparator = reader.Byte();
    image.m_imageLeftPosition = reader.UInt16();
    image.m_imageTopPosition = reader.UInt16();
    image.m_imageWidth = reader.UInt16();
    image.m_imageHeight = reader.UInt16();
    const std::uint8_t packed = reader.Byte();
    image.m_localColorTableFlag = Bits(packed, 7);
    image.m_interlaceFlag = Bits(packed, 6);
    image.m_sortFlag = Bits(packed, 5);
    image.m_sizeOfLocalColorTable = ColorTableSize(packed);
    if (image.m_localColorTableFlag) image.m_localColorTable = ReadColorTable(reader, image.m_sizeOfLocalColorTable);
    image.m_lzwMinimumCodeSize = reader.Byte();
    ReadSubBlocks(reader, image.m_imageDataList);
    // Added only once it is fully read, so an image cut short by an exception never enters the
    // list.
    gif.m_imageBlockList.push_back(std::move(image));
}

void SetGraphicControlExtension(ByteReader& reader, GifData& gif) {
    GraphicControlExtension control;
    ReadBytes(reader, control.m_extensionIntroducer, control.m_graphicControlLabel, control.m_blockSize);
    const std::uint8_t packed = reader.Byte();
    const int disposal = Bits(packed, 2, 3);
    // The field has three bits, so 4 to 7 can occur; they are stored as 0.
    control.m_disposalMethod = disposal <= LastDisposalMethod ? disposal : 0;
    control.m_transparentColorFlag = Bits(packed, 0);
    control.m_delayTime = reader.UInt16();
    ReadBytes(reader, control.m_transparentColorIndex, control.m_blockTerminator);
    gif.m_graphicCtrlExList.push_back(control);
}

void SetCommentExtension(ByteReader& reader, GifData& gif) {
    CommentExtension comment;
    ReadBytes(reader, comment.m_extensionIntroducer, comment.m_commentLabel);
    ReadSubBlocks(reader, comment.m_commentDataList);
    gif.m_commentExList.push_back(std::move(comment));
}

void SetPlainTextExtension(ByteReader& reader, GifData& gif) {
    PlainTextExtension text;
    ReadBytes(reader, text.m_extensionIntroducer, text.m_plainTextLabel, text.m_blockSize);
    // The text grid, cell size and colour indices are passed over and not kept.
    reader.Take(PlainTextHeaderSize);
    ReadSubBlocks(reader, text.m_plainTextDataList);
    gif.m_plainTextExList.push_back(std::move(text));
}

void SetApplicationExtension(ByteReader& reader, GifData& gif) {
    // Filled in place, unlike the other blocks: a later extension overwrites the name bytes, while
    // its sub-blocks are appended to the same list.
    ApplicationExtension& app = gif.m_appEx;
    ReadBytes(reader, app.m_extensionIntroducer, app.m_extensionLabel, app.m_blockSize);
    ReadBytes(reader, app.m_appId1, app.m_appId2, app.m_appId3, app.m_appId4);
    ReadBytes(reader, app.m_appId5, app.m_appId6, app.m_appId7, app.m_appId8);
    ReadBytes(reader, app.m_appAuthCode1, app.m_appAuthCode2, app.m_appAuthCode3);
    ReadSubBlocks(reader, app.m_appDataList);
}

/// An extension of a kind that GIF89a does not name: an application's own. A decoder passes over it.
void SkipExtension(ByteReader& reader, GifData& /*gif*/) {
    // The introducer and the label; what follows is read as a chain of sub-blocks.
    reader.Take(2);
    while (const std::uint8_t size = reader.Byte()) reader.Take(size);
}

using Step = bool(ByteReader&, GifData&);
using BlockReader = void(ByteReader&, GifData&);

/// Null for a block that is neither an image nor an extension.
BlockReader* ReaderOfNextBlock(const ByteReader& reader) {
    // Only peeks, because the chosen function reads the separator or introducer itself.
    if (reader.Peek() == ImageSeparator) return SetImageBlock;
    if (reader.Peek() != ExtensionIntroducer) return nullptr;
    switch (reader.Peek(1)) {
        case PlainTextLabel: return SetPlainTextExtension;
        case GraphicControlLabel: return SetGraphicControlExtension;
        case CommentLabel: return SetCommentExtension;
        case ApplicationLabel: return SetApplicationExtension;
        default: return SkipExtension;
    }
}

bool SetGifBlock(ByteReader& reader, GifData& gif) {
    while (reader.Peek() != Trailer) {
        BlockReader* read = ReaderOfNextBlock(reader);
        // An unknown block has no length to skip by, and going round again without reading would
        // never end, so parsing stops here.
        if (!read) {
            Log::Error("Infinite loop error.");
            return false;
        }
        read(reader, gif);
    }
    // Bytes after the trailer are not looked at.
    gif.m_trailer = reader.Byte();
    return true;
}

bool Succeeds(Step& step, ByteReader& reader, GifData& gif) {
    try {
        return step(reader, gif);
    } catch (const std::out_of_range& failure) {
        Log::Error("{}", failure.what());
        return false;
    }
}

} // namespace

bool GifParser::SetGifData(std::span<const std::uint8_t> bytes, GifData& gifData) {
    // Cleared first, since the block readers append to lists and a reused object would mix two
    // files. After a failure it holds whatever was read until then.
    gifData = {};
    if (bytes.empty()) {
        Log::Error("bytes is nothing.");
        return false;
    }
    ByteReader reader(bytes);
    if (!Succeeds(SetGifHeader, reader, gifData)) {
        Log::Error("GIF header set error.");
        return false;
    }
    if (!Succeeds(SetGifBlock, reader, gifData)) {
        Log::Error("GIF block set error.");
        return false;
    }
    return true;
}

} // namespace Pelmar::Common
