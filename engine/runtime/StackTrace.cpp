/*
 * Collects return addresses with backtrace and names them through the dynamic linker's tables,
 * falling back from symbol to module and offset, and from there to the bare address.
 */
#include "engine/runtime/StackTrace.h"

#include <array>
#include <cstdlib>
#include <memory>

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>
#include <fmt/core.h>

namespace Vantel {
namespace {

constexpr int MostFrames = 32;

std::string Demangled(const char* symbol) {
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> name{abi::__cxa_demangle(symbol, nullptr, nullptr, &status),
                                                           &std::free};
    return status == 0 && name ? name.get() : symbol;
}

std::string Describe(void* address) {
    Dl_info info{};
    if (dladdr(address, &info) == 0 || !info.dli_fname) return fmt::format("{}", address);
    const auto* base = static_cast<const char*>(info.dli_fbase);
    // The offset does not depend on where the module was loaded: 0x7f40 in a module loaded at
    // 0x7000 gives +0xf40.
    const std::string place = fmt::format("{}+{:#x}", info.dli_fname, static_cast<const char*>(address) - base);
    return info.dli_sname ? fmt::format("{} ({})", Demangled(info.dli_sname), place) : place;
}

} // namespace

std::string StackTrace(int skip) {
    std::array<void*, MostFrames> frames{};
    const int count = backtrace(frames.data(), MostFrames);
    std::string trace;
    // Frame 0 is StackTrace itself, so a skip of 0 starts at its caller. Skipped frames count
    // towards MostFrames.
    for (int i = 1 + skip; i < count; ++i) {
        if (!trace.empty()) trace += '\n';
        trace += Describe(frames.at(i));
    }
    return trace;
}

} // namespace Vantel
