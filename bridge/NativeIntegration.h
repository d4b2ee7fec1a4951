#pragma once

#include <functional>
#include <optional>
#include <queue>
#include <string>
#include <vector>

#include "bridge/Module.h"
#include "core/json/WrapperJson.h"
#include "engine/assets/BundleFile.h"
#include "engine/scene/Component.h"

namespace VantelWrapper {

/// The one way in and out of the system. The native host opens a module, sends it messages and closes it; the bridge
/// loads and unloads the module's bundles and scenes, and answers through the host's Java class. The modules use the
/// static members. One module runs at a time, and closing it quits the application.
///
/// Main thread only, but for `CallFromHost` and `SendEvent`.
class NativeIntegration final : public Vantel::Component {
public:
    static constexpr const char* IntegrationScene = "VantelWrapper";
    static constexpr const char* SelectionScene = "ModuleSelection";
    static constexpr const char* ClassName = "com.ambrel.halcyra.vantelwrapper.VantelWrapper";
    static constexpr const char* FileProtocol = "file://";

    static constexpr const char* ModuleKey = "module";
    static constexpr const char* DebugKey = "debug";
    static constexpr const char* AgeGateKey = "ageGate";
    static constexpr const char* AssetsKey = "assets";
    static constexpr const char* SettingsKey = "settings";
    static constexpr const char* SimulateKey = "simulate";

    /// In seconds.
    static constexpr float NoBundleVisualHold = 2.0f;
    static constexpr float TransitionHold = 1.0f;
    /// How long the notice of an opening that failed stays before the module closes, unless the user closes it first.
    static constexpr float FailureHold = 5.0f;

    /// What every message from the host has in common.
    struct NativeMessage {
        static void Describe(Vantel::Type<NativeMessage>& description);

        std::string type;
    };

    static void Describe(Vantel::Type<NativeIntegration>& type);

    /// Raised in the per-frame step with the type and the whole text of each message from the host.
    static Vantel::Event<std::string, std::string> OnNativeMessage;

    /// Calls the host at once, on the caller's thread.
    static void SendEvent(const std::string& type, const std::string& message);
    static void OpenModule(const Vantel::Shared<Module>& module);
    static void CloseModule();

    static bool Active() { return static_cast<bool>(_instance); }
    /// Set from a successful `Open` until the module's scenes are unloaded.
    static Vantel::Shared<Module> ActiveModule() { return _activeModule; }

    /// These read the configuration of the last `Open` that no running module refused.
    static std::string ModuleId();
    static bool Simulate();
    static bool IsIntegrated() { return !Simulate(); }
    /// True without a configuration.
    static bool IsDebug();
    /// The host's "ageGate" is accepted, but not read.
    static bool AgeGate() { return false; }
    static std::vector<std::string> Assets();
    /// Shares its fields with the configuration.
    static Json Settings();

    static std::string GetPlatformKey() { return "android"; }

    /// How a host calls "Open", "Close", "OnNativeEvent" or "OpenSelection", from any thread. The call is made on the
    /// main thread when the next frame begins.
    static void CallFromHost(std::string method, std::string text = {});

    void Open(const std::string& json);
    void Open(const Module& module);
    /// Stops an opening that is under way. The module closes once, however often this is called. The back key calls it
    /// while a module opens.
    void Close();
    /// Dropped unless `OnNativeMessage` has a listener at this moment.
    void OnNativeEvent(const std::string& json);

    void OpenSelection();
    void CloseSelection();

private:
    static void OnModuleReady();
    static void OnModuleOpened();
    static void OnModuleClosed();
    static void OnModuleEvent(const std::string& type, const std::string& message);

    /// Gives what is wrong with the configuration, if anything.
    static std::optional<std::string> Configure(const std::string& json);
    static void Deliver(const std::string& json);
    /// Answers an `Open` that cannot start as a module that could not load is answered, so that the host always hears
    /// back.
    static void Refuse(const std::string& reason);

    void OnStart() override;
    void OnStep() override;
    /// What the bridge knows of the module and its configuration goes with it, as when the process ends.
    void OnDestroy() override;

    Vantel::Routine Opening();
    Vantel::Routine Closing();

    Vantel::Routine LoadBundles();
    Vantel::Routine LoadBundle(std::string path);
    Vantel::Routine LoadWebBundle(std::string url);
    /// Leaves `*bundle` empty and `*reason` set if the file holds no whole bundle. `from` and `to` bound the progress.
    Vantel::Routine OpeningFile(std::string path, Vantel::BundleFile::Reading reading,
                                Vantel::Shared<Vantel::Bundle>* bundle, std::string* reason, float from = 0,
                                float to = 1);
    Vantel::Routine Checking(Vantel::Shared<Vantel::Bundle> bundle, std::string* reason, float from, float to);
    Vantel::Routine UnloadBundles();
    void KeepBundle(const Vantel::Shared<Vantel::Bundle>& bundle);
    void GiveUp(const std::string& location, const std::string& reason);
    /// `share` is that of the bundle being loaded.
    void ReportProgress(float share);

    static inline Vantel::Handle<NativeIntegration> _instance;
    static inline std::optional<Json> _configuration;
    static inline Vantel::Shared<Module> _activeModule;

    Vantel::Event<> _onReady;
    Vantel::Event<> _onLoading;
    Vantel::Event<> _onUnloading;
    /// When the bundles are loaded and held, and again at the end of closing.
    Vantel::Event<> _onComplete;
    /// While the bundles load: the share loaded, from 0 to 1.
    Vantel::Event<float> _onProgress;
    /// When a bundle cannot be had. The module closes `FailureHold` later.
    Vantel::Event<> _onFailed;

    /// In real seconds: to reach a server, and that a download may go on with almost nothing arriving.
    int _connectTimeout = 20;
    int _stallTimeout = 30;

    std::queue<std::function<void()>> _mainThread;
    std::vector<Vantel::Shared<Module>> _modules;
    std::vector<Vantel::Shared<Vantel::Bundle>> _bundles;
    Vantel::RoutineHandle _opening;
    bool _closing = false;
    bool _failed = false;
    std::size_t _bundlesDone = 0;
    std::size_t _bundleCount = 0;
};

} // namespace VantelWrapper
