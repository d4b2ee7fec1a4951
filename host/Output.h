#pragma once

#include <deque>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/Data.h"

namespace Halcyra {

/// The program's standard output: one JSON object a line, flushed, each with the game time "t". Any thread may write.
class Output {
public:
    using Members = std::vector<Vantel::Data::Member>;

    /// The time of the lines that follow.
    void SetTime(double seconds);

    ///     output.Write({{"done", "wait 1"}});
    void Write(const Members& members);

    /// Writes a line for a call that the app made to its host or to a plug-in, which `SkipPast` can find.
    void WriteCall(const Members& members);

    void WriteFault(std::string_view text);
    bool SawFault() const;

    /// Passes over the calls written so far, up to and including the first whose line holds `text`, if there is one.
    bool SkipPast(std::string_view text);

private:
    std::string Print(const Members& members) const;

    mutable std::mutex _mutex;
    double _time = 0;
    std::deque<std::string> _calls;
    bool _sawFault = false;
};

} // namespace Halcyra
