#include "tests/support/Damage.h"

#include <stdexcept>
#include <string>

namespace Testing {

Vantel::Bytes DamagedEntry(Vantel::Bytes zip, std::string_view entry) {
    // A local header is 30 bytes, then the name, then its extra field, then the data.
    constexpr std::size_t HeaderSize = 30;
    constexpr std::size_t ExtraLengthAt = 28;
    const std::size_t name = Vantel::AsText(zip).find(entry);
    if (name == std::string_view::npos || name < HeaderSize) throw std::invalid_argument("no such entry");
    const std::size_t header = name - HeaderSize;
    const std::size_t extra = zip[header + ExtraLengthAt] | (zip[header + ExtraLengthAt + 1] << 8);
    zip.at(name + entry.size() + extra + 100) ^= 0xFF;
    return zip;
}

} // namespace Testing
