#pragma once

#include <string>

#include "host/app/Donations.h"
#include "host/app/TrainerProgress.h"

namespace Halcyra {

class HostJava;
class Output;
struct Options;

/// Plays the native app: it makes the bridge's three calls, and is the Java class that the bridge calls back. A call
/// reaches the bridge when the next frame begins.
class NativeApp {
public:
    NativeApp(const Options& options, Output& output, HostJava& java);

    bool BridgeReady() const { return _bridgeReady; }
    /// The runtime has quit, and another will start.
    void Relaunched() { _bridgeReady = false; }

    void Open(std::string configuration);
    /// Opens a module with its sample configuration. Throws when it has none.
    void OpenSample(const std::string& module);
    void Close();
    void Send(std::string message);

    void ShowPicker();

    Donations& GetDonations() { return _donations; }

private:
    void OnModuleEvent(const std::string& type, const std::string& message);

    Output& _output;
    bool _debug;
    bool _bridgeReady = false;
    TrainerProgress _progress;
    Donations _donations;
};

} // namespace Halcyra
