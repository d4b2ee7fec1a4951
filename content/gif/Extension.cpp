/*
 * Builds a number from single bits: the slow path for reads near the end of the data, for lengths
 * out of range and for big-endian machines.
 */
#include "content/gif/Extension.h"

#include <algorithm>

#include "engine/runtime/Log.h"

namespace Pelmar::Common {
using namespace Vantel;

int Extension::GetNumeralBitByBit(std::span<const std::uint8_t> bits, std::size_t startIndex, int bitLength) {
    std::vector<bool> taken(std::max(bitLength, 0));
    for (std::size_t i = 0; i < taken.size(); ++i) {
        const std::size_t index = startIndex + i;
        // Bit 10, for example, is bit 2 of byte 1.
        taken[i] = index / 8 < bits.size() && (bits[index / 8] >> index % 8 & 1);
    }
    return ToNumeral(taken);
}

int Extension::ToNumeral(const std::vector<bool>& bits) {
    if (bits.empty()) {
        Log::Error("array is nothing.");
        return 0;
    }
    if (bits.size() > MaxBits) {
        Log::Error("must be at most 32 bits long.");
        return 0;
    }
    // Unsigned, so that bit 31 can be set by a shift. The bits 1, 0, 1 give 1 + 4 = 5.
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < bits.size(); ++i) value |= std::uint32_t{bits[i]} << i;
    return static_cast<int>(value);
}

} // namespace Pelmar::Common
