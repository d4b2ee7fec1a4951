#include "bridge/NativeIntegration.h"
#include "engine/runtime/Log.h"

using namespace Vantel;
using Pelmar::Common::JsonValue;

namespace VantelWrapper {

void NativeIntegration::Configure(const std::string& json) {
    _configuration.reset();
    if (json.empty()) return;
    try {
        _configuration = Json{json};
        // A flag that is no boolean must be refused here, not in the middle of a running module.
        IsDebug();
        Simulate();
    } catch (const std::runtime_error& error) {
        Log::Error("The configuration cannot be read: {}", error.what());
        _configuration = Json{};
    }
}

std::string NativeIntegration::ModuleId() {
    return _configuration ? _configuration->ToString(ModuleKey) : "";
}

bool NativeIntegration::Simulate() {
    return _configuration && _configuration->ToBoolean(SimulateKey);
}

bool NativeIntegration::IsDebug() {
    return !_configuration || _configuration->ToBoolean(DebugKey);
}

std::vector<std::string> NativeIntegration::Assets() {
    // `ToArray` would read a text as a list of its characters.
    if (!_configuration || !_configuration->Item(AssetsKey).If<JsonValue::ListRef>()) return {};
    return _configuration->ToArray<std::string>(AssetsKey);
}

Json NativeIntegration::Settings() {
    if (!_configuration) return {};
    if (_configuration->Item(SettingsKey).IsNull()) _configuration->SetItem(SettingsKey, Json{});
    return *_configuration->ToJson(SettingsKey);
}

} // namespace VantelWrapper
