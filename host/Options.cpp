/*
 * Turns the command line into `Options` and fills in what was not given. The size and the seed are
 * first read into optionals of their own: the size still has to be checked, and a seed of 0 must
 * differ from none at all. Bad input of each kind leaves as a `UsageError`.
 */
#include "host/Options.h"

#include <cstdlib>
#include <random>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "engine/runtime/Strings.h"
#include "host/ExitStatus.h"
#include "host/ParseNumber.h"

namespace Halcyra {
namespace {

constexpr int MinSide = 64;
constexpr int MaxSide = 8192;

std::filesystem::path DefaultDataFolder() {
    // The first variable that is set and not empty wins: with XDG_DATA_HOME=/tmp/x the folder is
    // /tmp/x/halcyra.
    for (const auto& [variable, folder] : {std::pair{"XDG_DATA_HOME", "halcyra"}, {"HOME", ".local/share/halcyra"}}) {
        const char* root = std::getenv(variable);
        if (root && *root) return std::filesystem::path{root} / folder;
    }
    throw UsageError("There is no home folder: give --data");
}

void ReadSize(const std::string& text, Options& options) {
    const std::vector<std::string> sides = Vantel::Strings::Split(text, 'x');
    const auto side = [&](std::size_t index) {
        // A wrong count of sides or an unreadable number becomes 0, which lies below `MinSide` and
        // so ends in the same error: "800" fails as "800x" does.
        const int pixels = sides.size() == 2 ? ParseNumber<int>(sides[index]).value_or(0) : 0;
        if (pixels >= MinSide && pixels <= MaxSide) return pixels;
        throw UsageError(fmt::format("--size takes WxH, each from {} to {}", MinSide, MaxSide));
    };
    options.width = side(0);
    options.height = side(1);
}

} // namespace

std::optional<Options> ParseOptions(int argc, const char* const* argv) {
    Options options;
    std::optional<std::string> size;
    std::optional<std::uint64_t> seed;

    CLI::App app{"Halcyra on a simulated phone. With neither a module nor a script it shows the module picker."};
    app.add_option("module", options.module, "The module to open")
        ->check(CLI::IsMember({"hub", "trainer", "venturis"}));
    app.add_flag("--headless", options.headless, "Run without a window");
    app.add_flag("--debug", options.debug, "Open modules with their log and their debug panels on");
    app.add_option("--script", options.script, "Run these commands, then stop")->type_name("FILE|-");
    app.add_option("--data", options.data, "Where the phone keeps its files")->type_name("DIR");
    app.add_option("--size", size, "The screen in pixels; 1080x2160 by default")->type_name("WxH");
    app.add_option("--seed", seed, "The seed of all randomness")->type_name("N");
    app.add_option("--audio-out", options.audioOut, "Write all that is heard to this file")->type_name("FILE.wav");
    try {
        // A call for help is a kind of `ParseError` in CLI11, so its handler has to stand first.
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        fmt::print("{}", app.help());
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        throw UsageError(error.what());
    }

    // Found through the running program's own link, so the working directory does not matter.
    options.package = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "package.vantel3d";
    if (size) ReadSize(*size, options);
    // Asked for only when needed: with --data given, a missing home folder is no error.
    if (options.data.empty()) options.data = DefaultDataFolder();
    // A script repeats unless it is told otherwise; a person gets a new game each time.
    options.seed = seed ? *seed : options.script ? 0 : std::random_device{}();
    return options;
}

} // namespace Halcyra
