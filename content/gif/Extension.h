#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <vector>

namespace Pelmar::Common {

/// Reads numbers from a sequence of bits, the first bit being the least significant.
struct Extension {
    static constexpr int MaxBits = 32;

    /// `bitLength` bits from bit `startIndex` on, each byte giving its lowest bit first. Bits past the end are 0.
    static int GetNumeral(std::span<const std::uint8_t> bits, std::size_t startIndex, int bitLength) {
        // One load serves all but the last few codes of an image.
        const std::size_t first = startIndex / 8;
        std::uint64_t window = 0;
        if (std::endian::native != std::endian::little || bitLength < 1 || bitLength > MaxBits ||
            first + sizeof window > bits.size()) [[unlikely]] {
            return GetNumeralBitByBit(bits, startIndex, bitLength);
        }
        std::memcpy(&window, bits.data() + first, sizeof window);
        return static_cast<int>((window >> startIndex % 8) & ((std::uint64_t{1} << bitLength) - 1));
    }

    /// No bits, or more than `MaxBits`, log an error and give 0.
    static int ToNumeral(const std::vector<bool>& bits);

private:
    static int GetNumeralBitByBit(std::span<const std::uint8_t> bits, std::size_t startIndex, int bitLength);
};

} // namespace Pelmar::Common

namespace Pelmar::Services {
using Extension = Common::Extension;
}
