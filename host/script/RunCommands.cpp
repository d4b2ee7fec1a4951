/*
 * Script commands that let time pass or report on the run. Waiting runs frames for a time or until
 * some output appears; the two reports write a line to the output without running a frame.
 */
#include <fmt/core.h>

#include "host/FrameStats.h"
#include "host/script/Commands.h"
#include "host/script/ScreenReport.h"

namespace Halcyra {
namespace {

constexpr double UntilLimit = 300;

void Wait(Host& host, Arguments& arguments) {
    host.RunFor(arguments.Seconds());
}

void Until(Host& host, Arguments& arguments) {
    const std::string text = arguments.Rest();
    // The text is the whole rest of the line, spaces included, and is looked for again as frames
    // run.
    if (host.RunUntil([&] { return host.GetOutput().SkipPast(text); }, UntilLimit)) return;
    // The wait also ends when the app quits, so the error tells that from running out of time.
    throw std::runtime_error(host.Running() ? fmt::format("no such line came in {} s", UntilLimit)
                                            : "the app quit first");
}

void Stats(Host& host, Arguments&) {
    host.GetOutput().Write({{"stats", Vantel::Engine::Get<FrameStats>().Report()}});
}

void ReportScreen(Host& host, Arguments&) {
    host.GetOutput().Write({{"screen", DescribeScreen()}});
}

} // namespace

void AddRunCommands(Commands& commands) {
    commands.insert({{"wait", Wait}, {"until", Until}, {"screen", ReportScreen}, {"stats", Stats}});
}

} // namespace Halcyra
