/*
 * Runs a text script against the host, one command a line: the first word picks a function from a
 * table filled at construction, and that function reads its own arguments from the rest. Blank
 * lines and lines that start with # are passed over but still counted, so the numbers in messages
 * match the script. A failure ends the run at once.
 */
#include "host/script/Script.h"

#include <fmt/core.h>

#include "engine/runtime/Strings.h"
#include "host/script/ScreenReport.h"

namespace Halcyra {

Script::Script(const std::string& path) : _name(path == "-" ? "standard input" : path), _lines(path) {
    AddAppCommands(_commands);
    AddFingerCommands(_commands);
    AddPhoneCommands(_commands);
    AddPictureCommands(_commands);
    AddRunCommands(_commands);
}

void Script::Run(Host& host) {
    for (int number = 1; const std::optional<std::string> text = NextLine(host); ++number) {
        const std::string line{Vantel::Strings::Trim(*text)};
        if (line.empty() || line.starts_with('#')) continue;

        const auto located = [&](const std::exception& error) {
            return fmt::format("{}:{}: {}: {}", _name, number, line, error.what());
        };
        // UsageError has to be caught first: the general handler would take it too, and it would
        // lose its type.
        try {
            Execute(host, line);
        } catch (const UsageError& error) {
            throw UsageError(located(error));
        } catch (const std::exception& error) {
            throw std::runtime_error(located(error) + "\nOn screen: " + DescribeScreen().ToJson());
        }
        host.GetOutput().Write({{"done", line}});
    }
}

std::optional<std::string> Script::NextLine(Host& host) {
    while (!host.GetOptions().headless && host.Running() && !_lines.Ready()) host.Idle();
    // Asked again, since the app may have ended during the wait.
    return host.Running() ? _lines.Next() : std::nullopt;
}

void Script::Execute(Host& host, std::string_view line) const {
    Arguments arguments{line};
    const auto command = _commands.find(arguments.Word());
    if (command == _commands.end()) throw UsageError("there is no such command");
    command->second(host, arguments);
    arguments.End();
}

} // namespace Halcyra
