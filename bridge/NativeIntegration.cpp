/*
 * Takes one module from request to running and back. `OnStart` loads the known modules; `Open`
 * checks the configuration, picks the module by id and starts the `Opening` routine, which loads
 * bundles and then scenes. `Close` stops that routine and starts `Closing`, which takes down the
 * scenes before the bundles, tells the host and quits. `_activeModule` decides what is possible:
 * while it is set `Open` only logs an error, and without it `Close` does.
 */
#include "bridge/NativeIntegration.h"

#include "engine/assets/Bundles.h"
#include "engine/reflect/Type.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Log.h"
#include "engine/scene/Scenes.h"

using namespace Vantel;

namespace VantelWrapper {

void NativeIntegration::Describe(Type<NativeIntegration>& type) {
    type.Event("_onReady", &NativeIntegration::_onReady);
    type.Event("_onLoading", &NativeIntegration::_onLoading);
    type.Event("_onUnloading", &NativeIntegration::_onUnloading);
    type.Event("_onComplete", &NativeIntegration::_onComplete);
    type.Event("_onProgress", &NativeIntegration::_onProgress);
    type.Event("_onFailed", &NativeIntegration::_onFailed);
    type.Field("_connectTimeout", &NativeIntegration::_connectTimeout);
    type.Field("_stallTimeout", &NativeIntegration::_stallTimeout);
    type.Operation("Close", &NativeIntegration::Close);
    type.Operation("OpenSelection", &NativeIntegration::OpenSelection);
    type.Operation("CloseSelection", &NativeIntegration::CloseSelection);
}

VANTEL_TYPE(NativeIntegration);

void NativeIntegration::OnStart() {
    _instance = this;
    _modules = Resources::LoadAll<Module>(Module::Path);
    // Without modules nobody is told that the bridge is ready. An `Open` that comes anyway finds
    // no match and is refused.
    if (_modules.empty()) {
        return Log::Error(
            "Critical error trying to load Module configurations, none available! Please add modules via "
            "'Integration/Modules/Manage'.");
    }
    OnModuleReady();
    _onReady.Raise();
}

void NativeIntegration::OnDestroy() {
    // The module and configuration are static, so an instance that another has replaced must leave
    // them alone.
    if (_instance != this) return;
    _activeModule = nullptr;
    _configuration.reset();
}

void NativeIntegration::OpenModule(const Shared<Module>& module) {
    if (Active()) return _instance->Open(*module);
    Log::Error(
        "Trying to interact with NativeIntegration to open the module [{}] but it does not exist within the context!",
        module->Id);
}

void NativeIntegration::CloseModule() {
    if (Active()) return _instance->Close();
    Log::Error(
        "Trying to interact with NativeIntegration to close the module but it does not exist within the context!");
}

void NativeIntegration::Open(const Module& module) {
    Json configuration;
    configuration.SetItem(ModuleKey, module.Id);
    configuration.SetItem(DebugKey, true);
    configuration.SetItem(AgeGateKey, false);
    configuration.SetItem(AssetsKey, module.SimulationUrls);
    Open(configuration.Serialized());
}

void NativeIntegration::Open(const std::string& json) {
    // Comes before `Configure`, which discards the old configuration: the running module still
    // reads it.
    if (_activeModule) return Log::Error("Vantel module is already running!");

    if (const std::optional<std::string> fault = Configure(json)) return Refuse(*fault);
    const std::string id = ModuleId();
    // Also catches an empty text, which `Configure` accepts: `Open("")` leaves no configuration,
    // so the id is "" and the opening is refused.
    if (id.empty()) return Refuse("Required field 'module' must be passed with configuration.");

    const auto found =
        std::find_if(_modules.begin(), _modules.end(), [&](const auto& module) { return module->Id == id; });
    if (found == _modules.end()) {
        return Refuse(fmt::format(
            "Unable to find a module to start with id: '{}'. Please check modules under Integration/Manage.", id));
    }
    _activeModule = *found;
    if (Simulate()) _configuration->SetItem(AssetsKey, _activeModule->SimulationUrls);
    // Set only after the checks above, so that a configuration with debug off does not mute the
    // reason for its own refusal.
    Log::SetEnabled(IsDebug());
    // Cleared before the routine starts, because `LoadBundles` stops early on either flag.
    _failed = false;
    _closing = false;
    _opening = StartRoutine(Opening());
}

// Does not go through `Close`, which would only log an error here, since no module is active yet.
void NativeIntegration::Refuse(const std::string& reason) {
    Log::Error(reason);
    OnModuleClosed();
    Engine::Quit();
}

Routine NativeIntegration::Opening() {
    // The routine's own share keeps the scene list valid through the waits, whatever becomes of
    // `_activeModule`.
    const Shared<Module> module = _activeModule;
    CloseSelection();
    _onLoading.Raise();
    co_await LoadBundles();
    if (_failed) {
        // The user is told, and may close the notice sooner; the back key or the host's `Close` end this wait.
        _onFailed.Raise();
        co_await Seconds{FailureHold};
        co_return Close();
    }
    // Both holds apply even when there are no bundles, so the first scene starts loading 2 + 1 = 3
    // seconds after the bundle step at the earliest.
    co_await Seconds{NoBundleVisualHold};
    _onComplete.Raise();
    co_await Seconds{TransitionHold};

    for (const ModuleScene& scene : module->Scenes) {
        const Scenes::Role role = scene.Primary ? Scenes::Role::Active : Scenes::Role::Additional;
        // The scenes load one after another. If one fails, the host hears `onModuleClosed` without
        // ever hearing `onModuleOpened`.
        if (!co_await Scenes::Load(scene.Name, role)) co_return Close();
    }
    OnModuleOpened();
}

void NativeIntegration::Close() {
    if (!_activeModule) return Log::Error("Vantel module is not running!");
    // Stopped first, so that the routine starts no further load while `Closing` unloads.
    _opening.Stop();
    // The exchange gives the old value: false on the first call, which starts `Closing`, and true
    // on later ones, which do nothing.
    if (!std::exchange(_closing, true)) StartRoutine(Closing());
}

Routine NativeIntegration::Closing() {
    const Shared<Module> module = _activeModule;
    for (const ModuleScene& scene : module->Scenes) {
        // After an opening that was cut short, the list also names scenes that were never loaded,
        // so a false result is passed over.
        if (co_await Scenes::Unload(scene.Name)) Log::Info("Unloaded scene: {}", scene.Name);
    }
    _activeModule = nullptr;
    _onUnloading.Raise();
    co_await Seconds{TransitionHold};

    Scenes::SetActive(IntegrationScene);
    co_await UnloadBundles();
    _onComplete.Raise();
    OnModuleClosed();
    Engine::Quit();
}

void NativeIntegration::OpenSelection() {
    Scenes::Load(SelectionScene);
}

void NativeIntegration::CloseSelection() {
    Scenes::Unload(SelectionScene);
}

} // namespace VantelWrapper
