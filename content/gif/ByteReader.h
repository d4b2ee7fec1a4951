#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>

namespace Pelmar::Common {

/// Reads little-endian values from bytes that nobody vouches for. Reading past the end throws `std::out_of_range`.
class ByteReader {
public:
    explicit ByteReader(std::span<const std::uint8_t> bytes) : _rest(bytes) {}

    std::size_t Remaining() const { return _rest.size(); }

    /// The byte `ahead` places on, without moving.
    std::uint8_t Peek(std::size_t ahead = 0) const {
        Require(ahead + 1);
        return _rest[ahead];
    }

    std::span<const std::uint8_t> Take(std::size_t count) {
        Require(count);
        const auto taken = _rest.first(count);
        _rest = _rest.subspan(count);
        return taken;
    }

    std::uint8_t Byte() { return Take(1)[0]; }

    std::uint16_t UInt16() {
        const auto bytes = Take(2);
        return static_cast<std::uint16_t>(bytes[0] | bytes[1] << 8);
    }

    std::int32_t Int32() {
        const std::uint32_t low = UInt16();
        const std::uint32_t high = UInt16();
        return static_cast<std::int32_t>(low | high << 16);
    }

private:
    void Require(std::size_t count) const {
        if (count > _rest.size()) throw std::out_of_range("The data ends too early.");
    }

    std::span<const std::uint8_t> _rest;
};

} // namespace Pelmar::Common
