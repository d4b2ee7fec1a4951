/*
 * Hands the app's vibrate, link and clipboard requests to the output as `device` lines, and
 * answers its memory query with fixed totals for the phone beside figures measured from this
 * process.
 */
#include "host/phone/PhoneSystem.h"

#include <algorithm>
#include <fstream>

#include <malloc.h>
#include <unistd.h>

#include "host/Output.h"

namespace Halcyra {
namespace {

constexpr std::int64_t Gigabyte = 1 << 30;
// 1 << 30 still fits an int, but four times that does not, hence the 64-bit type.
constexpr std::int64_t SystemMemory = 4 * Gigabyte;
constexpr std::int64_t GraphicsMemory = Gigabyte;

} // namespace

void PhoneSystem::Vibrate() {
    _output.Write({{"device", "vibrate"}});
}

void PhoneSystem::OpenUrl(std::string_view url) {
    _output.Write({{"device", "openUrl"}, {"url", std::string{url}}});
}

void PhoneSystem::CopyToClipboard(std::string_view text) {
    _output.Write({{"device", "copyToClipboard"}, {"text", std::string{text}}});
}

Vantel::MemoryFigures PhoneSystem::Memory() const {
    const struct mallinfo2 heap = mallinfo2();
    const std::int64_t resident = ResidentBytes();
    // Heap blocks in use plus those mapped on their own.
    const auto allocated = static_cast<std::int64_t>(heap.uordblks + heap.hblkhd);
    // Memory that was allocated but not yet touched is not resident, so the allocated figure is
    // capped at the resident one.
    return {SystemMemory, GraphicsMemory, resident, std::min(allocated, resident)};
}

std::int64_t ResidentBytes() {
    std::int64_t totalPages = 0;
    std::int64_t residentPages = 0;
    // The counts are in pages. If the read fails, they stay 0 and so does the result.
    std::ifstream{"/proc/self/statm"} >> totalPages >> residentPages;
    return residentPages * sysconf(_SC_PAGESIZE);
}

} // namespace Halcyra
