/*
 * Speaks for the app on both sides of the bridge. What the app asks goes out through
 * NativeIntegration::CallFromHost; what the bridge reports comes in through functions defined on
 * the HostJava. Every report is written to the output first, and an event is then offered to the
 * trainer's progress and to the donations, whose reply, if there is one, goes out as a further
 * call.
 */
#include "host/app/NativeApp.h"

#include <fmt/core.h>

#include "bridge/NativeIntegration.h"
#include "engine/assets/Bundles.h"
#include "engine/assets/TextAsset.h"
#include "engine/runtime/Log.h"
#include "host/Options.h"
#include "host/Output.h"
#include "host/java/HostJava.h"

using namespace Vantel;
using VantelWrapper::NativeIntegration;

namespace Halcyra {

NativeApp::NativeApp(const Options& options, Output& output, HostJava& java)
    : _output(output),
      _debug(options.debug),
      _progress(options.data / "host" / "trainer-progress.json"),
      _donations(options.data / "host" / "donors.json") {
    // Each function keeps its own copy of the name, since it runs long after the loop has ended.
    // It also keeps `this`, so the NativeApp must stay where it is for as long as Java calls can
    // come.
    for (const std::string method : {"onModuleReady", "onModuleOpened", "onModuleClosed"}) {
        java.Define(NativeIntegration::ClassName, method, [this, method](const JavaArguments&) {
            _output.WriteCall({{"host", method}});
            if (method == "onModuleReady") _bridgeReady = true;
            return JavaValue{};
        });
    }
    java.Define(NativeIntegration::ClassName, "onModuleEvent", [this](const JavaArguments& arguments) {
        OnModuleEvent(JavaArgument<std::string>(arguments, 0), JavaArgument<std::string>(arguments, 1));
        return JavaValue{};
    });
}

void NativeApp::Open(std::string configuration) {
    NativeIntegration::CallFromHost("Open", std::move(configuration));
}

void NativeApp::OpenSample(const std::string& module) {
    const Shared<TextAsset> sample = Resources::Load<TextAsset>("Host/Samples/" + module);
    if (!sample) throw std::runtime_error(fmt::format("There is no sample configuration for [{}]", module));

    Data configuration = Data::FromJson(sample->Text());
    configuration.Set("debug", _debug);
    Data* settings = configuration.Find("settings");
    // Only a sample that already has a "progress" setting gets the kept one; the settings of other
    // modules stay as they are written.
    if (settings && settings->Find("progress")) settings->Set("progress", _progress.Load());
    Open(configuration.ToJson());
}

void NativeApp::Close() {
    NativeIntegration::CallFromHost("Close");
}

void NativeApp::Send(std::string message) {
    NativeIntegration::CallFromHost("OnNativeEvent", std::move(message));
}

void NativeApp::ShowPicker() {
    NativeIntegration::CallFromHost("OpenSelection");
}

void NativeApp::OnModuleEvent(const std::string& type, const std::string& message) {
    _output.WriteCall({{"host", "onModuleEvent"}, {"type", type}, {"message", message}});
    // A message that cannot be read as data costs one log line, not the run. Other exceptions pass
    // on to the caller.
    try {
        if (type == TrainerProgress::EventType) _progress.Save(Data::FromJson(message));
        if (const auto reply = _donations.Answer(type, message)) Send(*reply);
    } catch (const DataError& error) {
        Log::Error("The host cannot read the message of [{}]: {}", type, error.what());
    }
}

} // namespace Halcyra
