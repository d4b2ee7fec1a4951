#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <vector>

namespace Pelmar::Utils::GZip {

/// A few kilobytes of gzip can stand for gigabytes, and the data may come from the network.
inline constexpr size_t DefaultMaxSize = size_t{512} << 20;

/// Key and value are compared exactly. The headers may be null.
bool IsGZipped(const std::map<std::string, std::string>* headers);

/// Throws `std::runtime_error` if the data is damaged, cut short or not gzip, or expands beyond `maxSize` bytes.
std::vector<std::uint8_t> Uncompress(std::span<const std::uint8_t> data, size_t maxSize = DefaultMaxSize);

} // namespace Pelmar::Utils::GZip
