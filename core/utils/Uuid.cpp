#include "core/utils/Uuid.h"

#include <array>
#include <random>

#include <fmt/format.h>

std::string Uuid::CreateUuid() {
    std::random_device entropy;
    std::array<std::uint8_t, 16> bytes;
    for (std::uint8_t& byte : bytes) byte = static_cast<std::uint8_t>(entropy());
    bytes[6] = (bytes[6] & 0x0F) | 0x40; // The version.
    bytes[8] = (bytes[8] & 0x3F) | 0x80; // The variant.

    std::string text = ByteArrayToHexString(bytes);
    for (const size_t groupStart : {20, 16, 12, 8}) text.insert(groupStart, 1, '-');
    return text;
}

std::string Uuid::ByteArrayToHexString(std::span<const std::uint8_t> bytes) {
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}
