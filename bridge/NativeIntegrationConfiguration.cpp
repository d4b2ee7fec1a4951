#include "bridge/NativeIntegration.h"
#include "core/json/JsonReader.h"
#include "engine/runtime/Log.h"

using namespace Vantel;
using Pelmar::Common::JsonValue;

namespace VantelWrapper {

std::optional<std::string> NativeIntegration::Configure(const std::string& json) {
    _configuration.reset();
    if (json.empty()) return std::nullopt;
    try {
        // The document reads what it can of any text, so the configuration would seem only to lack its "module".
        if (!Pelmar::Common::JsonReader::Parse(Pelmar::Common::JsonReader::RemoveComments(json))) {
            throw std::runtime_error("it is not a JSON object");
        }
        _configuration = Json{json};
        // A flag that is no boolean must be refused here, not in the middle of a running module.
        IsDebug();
        Simulate();
        if (const JsonValue module = _configuration->Item(ModuleKey);
            !module.IsNull() && !module.If<std::string_view>()) {
            throw std::runtime_error("'module' is not a text");
        }
        return std::nullopt;
    } catch (const std::runtime_error& error) {
        _configuration = Json{};
        return fmt::format("The configuration cannot be read: {}", error.what());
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
