#pragma once

#include "host/script/Commands.h"
#include "host/script/LineReader.h"

namespace Halcyra {

/// Commands, one a line. Each is read only when the one before is done, so another program can drive the host.
class Script {
public:
    explicit Script(const std::string& path);

    /// Runs to the script's end or the app's. What a command throws is passed on, with its line.
    void Run(Host& host);

private:
    std::optional<std::string> NextLine(Host& host);
    void Execute(Host& host, std::string_view line) const;

    std::string _name;
    LineReader _lines;
    Commands _commands;
};

} // namespace Halcyra
