#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Color.h"

namespace Pelmar::Common {

/// One image of a GIF, still compressed.
struct ImageBlock {
    struct ImageDataBlock {
        std::uint8_t m_blockSize = 0;
        std::vector<std::uint8_t> m_imageData;
    };

    std::uint8_t m_imageSeparator = 0;
    std::uint16_t m_imageLeftPosition = 0;
    std::uint16_t m_imageTopPosition = 0;
    std::uint16_t m_imageWidth = 0;
    std::uint16_t m_imageHeight = 0;
    bool m_localColorTableFlag = false;
    bool m_interlaceFlag = false;
    bool m_sortFlag = false;
    int m_sizeOfLocalColorTable = 0;
    std::vector<Vantel::Color32> m_localColorTable;
    std::uint8_t m_lzwMinimumCodeSize = 0;
    std::vector<ImageDataBlock> m_imageDataList;
};

struct GraphicControlExtension {
    std::uint8_t m_extensionIntroducer = 0;
    std::uint8_t m_graphicControlLabel = 0;
    std::uint8_t m_blockSize = 0;
    std::uint16_t m_disposalMethod = 0; ///< 1 to 3, or 0 for any other value.
    bool m_transparentColorFlag = false;
    std::uint16_t m_delayTime = 0; ///< Hundredths of a second.
    std::uint8_t m_transparentColorIndex = 0;
    std::uint8_t m_blockTerminator = 0;
};

struct CommentExtension {
    struct CommentDataBlock {
        std::uint8_t m_blockSize = 0;
        std::vector<std::uint8_t> m_commentData;
    };

    std::uint8_t m_extensionIntroducer = 0;
    std::uint8_t m_commentLabel = 0;
    std::vector<CommentDataBlock> m_commentDataList;
};

struct PlainTextExtension {
    struct PlainTextDataBlock {
        std::uint8_t m_blockSize = 0;
        std::vector<std::uint8_t> m_plainTextData;
    };

    std::uint8_t m_extensionIntroducer = 0;
    std::uint8_t m_plainTextLabel = 0;
    std::uint8_t m_blockSize = 0;
    std::vector<PlainTextDataBlock> m_plainTextDataList;
};

/// Of several application extensions in a file, this holds the name of the last and the data of all.
struct ApplicationExtension {
    struct ApplicationDataBlock {
        std::uint8_t m_blockSize = 0;
        std::vector<std::uint8_t> m_applicationData;
    };

    std::string applicationIdentifier() const;
    std::string applicationAuthenticationCode() const;

    std::uint8_t m_extensionIntroducer = 0;
    std::uint8_t m_extensionLabel = 0;
    std::uint8_t m_blockSize = 0;
    std::uint8_t m_appId1 = 0, m_appId2 = 0, m_appId3 = 0, m_appId4 = 0;
    std::uint8_t m_appId5 = 0, m_appId6 = 0, m_appId7 = 0, m_appId8 = 0;
    std::uint8_t m_appAuthCode1 = 0, m_appAuthCode2 = 0, m_appAuthCode3 = 0;
    std::vector<ApplicationDataBlock> m_appDataList;
};

/// A GIF87a or GIF89a file, block by block. Every list is in file order; a colour table that is absent is empty.
struct GifData {
    std::string signature() const;
    std::string version() const;
    /// Writes a summary to the log.
    void Dump() const;

    std::uint8_t m_sig0 = 0, m_sig1 = 0, m_sig2 = 0;
    std::uint8_t m_ver0 = 0, m_ver1 = 0, m_ver2 = 0;
    std::uint16_t m_logicalScreenWidth = 0;
    std::uint16_t m_logicalScreenHeight = 0;
    bool m_globalColorTableFlag = false;
    int m_colorResolution = 0;
    bool m_sortFlag = false;
    int m_sizeOfGlobalColorTable = 0;
    std::uint8_t m_bgColorIndex = 0;
    std::uint8_t m_pixelAspectRatio = 0;
    std::vector<Vantel::Color32> m_globalColorTable;
    std::vector<ImageBlock> m_imageBlockList;
    std::vector<GraphicControlExtension> m_graphicCtrlExList;
    std::vector<CommentExtension> m_commentExList;
    std::vector<PlainTextExtension> m_plainTextExList;
    ApplicationExtension m_appEx;
    std::uint8_t m_trailer = 0;
};

} // namespace Pelmar::Common
