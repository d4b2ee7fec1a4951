/*
 * Turns the single-byte fields of a parsed GIF into text and logs a summary of it. The parser also
 * compares signature() and version() with the values it accepts.
 */
#include "content/gif/GifData.h"

#include "engine/runtime/Log.h"

namespace Pelmar::Common {
using namespace Vantel;

namespace {

std::string Text(std::initializer_list<std::uint8_t> bytes) {
    // Zero bytes are kept, so the length is always the number of bytes given: a default GifData
    // has a signature of three NUL characters, not an empty one.
    return {bytes.begin(), bytes.end()};
}

} // namespace

std::string ApplicationExtension::applicationIdentifier() const {
    return Text({m_appId1, m_appId2, m_appId3, m_appId4, m_appId5, m_appId6, m_appId7, m_appId8});
}

std::string ApplicationExtension::applicationAuthenticationCode() const {
    return Text({m_appAuthCode1, m_appAuthCode2, m_appAuthCode3});
}

std::string GifData::signature() const {
    return Text({m_sig0, m_sig1, m_sig2});
}

std::string GifData::version() const {
    return Text({m_ver0, m_ver1, m_ver2});
}

void GifData::Dump() const {
    Log::Info("GIF Type: {}-{}", signature(), version());
    Log::Info("Image Size: {}x{}", m_logicalScreenWidth, m_logicalScreenHeight);
    Log::Info("Animation Image Count: {}", m_imageBlockList.size());
    Log::Info("Application Identifier: {}", m_appEx.applicationIdentifier());
    Log::Info("Application Authentication Code: {}", m_appEx.applicationAuthenticationCode());
}

} // namespace Pelmar::Common
