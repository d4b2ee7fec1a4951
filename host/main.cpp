#include <cstdio>
#include <exception>

#include <fmt/core.h>
#include <malloc.h>

#include "host/ExitStatus.h"
#include "host/Host.h"
#include "host/Options.h"
#include "host/script/Script.h"

using namespace Halcyra;

namespace {

ExitStatus Run(const Options& options) {
    std::optional<Script> script;
    if (options.script) script.emplace(*options.script);

    Host host{options};
    host.Start();
    if (script) {
        script->Run(host);
    } else {
        while (host.Running()) host.Idle();
    }
    host.Stop();
    return host.GetOutput().SawFault() ? ExitStatus::Failure : ExitStatus::Success;
}

ExitStatus Complain(const std::exception& error, ExitStatus status) {
    fmt::print(stderr, "halcyra: {}\n", error.what());
    return status;
}

} // namespace

int main(int argc, char** argv) {
    // Left to itself the allocator raises this limit, and then keeps the memory of every picture that was freed.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
    // Fixing that limit also fixes the one above which freed memory at the top of the heap goes back to the system, at
    // 128 kB; the software rasteriser frees and takes again more than that many times a frame, which on the busiest
    // screen came to sixty calls to the system and six hundred page faults a frame.
    mallopt(M_TRIM_THRESHOLD, 16 << 20);

    ExitStatus status = ExitStatus::Success;
    try {
        if (const std::optional<Options> options = ParseOptions(argc, argv)) status = Run(*options);
    } catch (const UsageError& error) {
        status = Complain(error, ExitStatus::Usage);
    } catch (const std::exception& error) {
        status = Complain(error, ExitStatus::Failure);
    }
    return static_cast<int>(status);
}
