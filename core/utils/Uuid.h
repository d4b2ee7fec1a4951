#pragma once

#include <cstdint>
#include <span>
#include <string>

/// Makes random ids. They come from the system's entropy and not from the engine's seed, so two runs never share one.
struct Uuid {
    /// Version 4, in lower case, grouped 8-4-4-4-12. Any thread may call it.
    static std::string CreateUuid();
    static std::string ByteArrayToHexString(std::span<const std::uint8_t> bytes);
};
