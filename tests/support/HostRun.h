#pragma once

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/Data.h"

namespace Testing {

/// The host program in a process of its own, with its output read as it comes.
///
///     HostRun run{data, {"trainer"}};
///     ASSERT_TRUE(run.Do("until onModuleOpened\ntap Play")) << run.Errors();
///     EXPECT_EQ(run.Finish(), 0);
class HostRun {
public:
    enum class Mode {
        Scripted, ///< Headless, taking its script from `Do`.
        AsGiven,  ///< With no option but --data added.
    };

    /// `data` is the phone's data folder; a later run may use it again.
    explicit HostRun(const std::filesystem::path& data, std::vector<std::string> arguments = {},
                     Mode mode = Mode::Scripted);
    /// Kills a program that still runs.
    ~HostRun();
    HostRun(const HostRun&) = delete;
    HostRun& operator=(const HostRun&) = delete;

    /// Runs commands, one a line, each to its `done`. False if the program ends first.
    bool Do(std::string_view commands);

    /// Reads on to a line that holds `text`. False if the program ends first.
    bool ReadUntil(std::string_view text);

    /// Ends the script, reads what is left, and gives the exit status: 128 and more after a signal.
    int Finish();
    /// Ends the program as a power cut would.
    void Kill();

    /// The output read so far.
    const std::vector<Vantel::Data>& Lines() const { return _lines; }
    /// Those of the lines that have this key, such as "fault" or "screen".
    std::vector<Vantel::Data> Lines(std::string_view key) const;
    /// The bridge's calls, in order: "onModuleOpened" and the like, and for an event its type.
    std::vector<std::string> HostCalls() const;
    /// Standard error so far.
    std::string Errors() const;

private:
    int _process = -1;
    int _status = -1;
    int _socket = -1; ///< Both its input and its output.
    std::FILE* _errors = std::tmpfile();
    std::string _pending;
    std::vector<Vantel::Data> _lines;
};

} // namespace Testing
