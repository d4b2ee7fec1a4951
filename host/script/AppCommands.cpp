/*
 * Script commands that open, close and message the app, show its picker, or load a scene directly.
 * Each one acts on the host and then runs at least a frame or waits for a load, so that the next
 * script line meets the result.
 */
#include "engine/assets/BundleFile.h"
#include "engine/assets/Bundles.h"
#include "engine/device/Storage.h"
#include "engine/scene/Scenes.h"
#include "host/script/Commands.h"

using namespace Vantel;

namespace Halcyra {
namespace {

constexpr double LoadLimit = 30;

void Open(Host& host, Arguments& arguments) {
    const std::string text = arguments.Rest();
    // A leading brace marks text to be passed on as it is; anything else names a sample.
    if (text.starts_with('{')) {
        host.App().Open(text);
    } else {
        host.App().OpenSample(text);
    }
    host.Step();
}

void Close(Host& host, Arguments&) {
    host.App().Close();
    host.Step();
}

void Send(Host& host, Arguments& arguments) {
    host.App().Send(arguments.Rest());
    host.Step();
}

void Picker(Host& host, Arguments&) {
    host.ShowPicker();
    host.Step();
}

/// Loads a development scene without the bridge, after the shipped bundles that it needs.
void Scene(Host& host, Arguments& arguments) {
    const std::string name = arguments.Word();
    // Runs frames until the load is done. A load that has no value by then, whether failed or out
    // of time, ends the command with its error.
    const auto await = [&](const auto& loading) {
        host.RunUntil([&] { return loading.Done(); }, LoadLimit);
        if (!loading.Value()) throw std::runtime_error(loading.Error());
    };
    const auto bundles = std::filesystem::path{Storage::PackageFile()}.parent_path() / "bundles" / "android";
    // Each bundle is finished before the next begins, in the order written: `scene Hall a b` loads
    // a, then b, then the scene Hall.
    while (!arguments.Empty())
        await(
            Bundles::LoadFile(bundles / arguments.Word().append(BundleFile::Extension), BundleFile::Reading::Manifest));
    await(Scenes::Load(name, Scenes::Role::Active));
}

} // namespace

void AddAppCommands(Commands& commands) {
    commands.insert({{"open", Open}, {"close", Close}, {"send", Send}, {"picker", Picker}, {"scene", Scene}});
}

} // namespace Halcyra
