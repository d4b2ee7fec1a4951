#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace Halcyra {

/// The command line.
struct Options {
    std::string module; ///< Empty for none.
    bool headless = false;
    bool debug = false;
    std::optional<std::string> script; ///< A file, or "-" for standard input.
    std::filesystem::path data;
    std::optional<std::filesystem::path> audioOut;
    std::filesystem::path package; ///< It lies beside the program.
    int width = 1080;
    int height = 2160;
    std::uint64_t seed = 0;
};

/// Gives nothing when the user only asked for help, and throws a `UsageError` for a bad option.
std::optional<Options> ParseOptions(int argc, const char* const* argv);

} // namespace Halcyra
