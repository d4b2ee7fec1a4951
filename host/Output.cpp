/*
 * Prints each line under one mutex, so that lines from several threads do not mix and each gets a
 * consistent time. Calls are also kept as printed, until `SkipPast` uses them up.
 */
#include "host/Output.h"

#include <cstdio>

#include <fmt/core.h>

#include "engine/runtime/Strings.h"

using namespace Vantel;

namespace Halcyra {

void Output::SetTime(double seconds) {
    const std::scoped_lock lock{_mutex};
    _time = seconds;
}

void Output::Write(const Members& members) {
    const std::scoped_lock lock{_mutex};
    Print(members);
}

void Output::WriteCall(const Members& members) {
    const std::scoped_lock lock{_mutex};
    _calls.push_back(Print(members));
}

void Output::WriteFault(std::string_view text) {
    const std::scoped_lock lock{_mutex};
    _sawFault = true;
    Print({{"fault", std::string{text}}});
}

bool Output::SawFault() const {
    const std::scoped_lock lock{_mutex};
    return _sawFault;
}

bool Output::SkipPast(std::string_view text) {
    const std::scoped_lock lock{_mutex};
    while (!_calls.empty()) {
        const bool found = Strings::Contains(_calls.front(), text);
        // Dropped whether it matches or not, so a search without a match empties the queue.
        _calls.pop_front();
        if (found) return true;
    }
    return false;
}

// The caller must hold `_mutex`, which cannot be locked twice. Keys go in unescaped; only values
// pass through `ToJson`.
std::string Output::Print(const Members& members) const {
    std::string line = fmt::format(R"({{"t":{:.2f})", _time);
    for (const auto& [key, value] : members) line += fmt::format(R"(,"{}":{})", key, value.ToJson());
    line += '}';
    std::puts(line.c_str());
    std::fflush(stdout);
    return line;
}

} // namespace Halcyra
