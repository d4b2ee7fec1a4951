/*
 * Numbers a vector, copies streams and splits integers into bits.
 */
#include "core/utils/extensions/Sequences.h"

#include <array>
#include <istream>
#include <numeric>
#include <ostream>

namespace Pelmar::Extensions {

void FillWithIntSequence(std::vector<int>& array, bool startsAtOne) {
    std::iota(array.begin(), array.end(), startsAtOne ? 1 : 0);
}

// The last block is partial and fails the stream, yet `gcount` still tells how much of it to
// write.
void CopyTo(std::istream& input, std::ostream& output) {
    std::array<char, 16384> buffer;
    while (input.read(buffer.data(), buffer.size()).gcount() > 0) output.write(buffer.data(), input.gcount());
}

std::vector<bool> ToBits(std::int64_t value, int size, bool littleEndian) {
    std::vector<bool> bits;
    auto rest = static_cast<std::uint64_t>(value);
    do {
        bits.push_back(rest & 1);
        rest >>= 1;
    } while (rest != 0);

    // Zeros go after the highest bit: 5 at size 4 is 1010 here, then 0101.
    Resize(bits, size, false);
    if (!littleEndian) Reverse(bits);
    return bits;
}

} // namespace Pelmar::Extensions
