/*
 * Carries chosen parameters between the animator and the stored settings. All three hooks end in
 * Sync, and its load flag is never reset, so a state that is entered again saves rather than
 * loads. Load and Save must agree on the stored form of each kind.
 */
#include "venturis/flow/PersistentParameters.h"

#include "core/results/NotSupported.h"
#include "engine/reflect/Type.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/StoredSettings.h"
#include "venturis/flow/ValueText.h"

using namespace Vantel;

namespace Pelmar::Venturis {
namespace {

[[noreturn]] void Refuse(ParameterKind kind) {
    throw NotSupported(EnumName(kind) + " is not a supported persistent parameter.");
}

} // namespace

void PersistentParameters::Describe(Type<PersistentParameters>& type) {
    type.Field("_parameters", &PersistentParameters::_parameters);
}

void PersistentParameters::Sync() {
    // Returns before `_hasLoaded` changes: a command destroyed without being entered has no
    // animator, and neither loads nor saves.
    if (!_animator) return;
    // `exchange` returns the old flag: false on the first call, true from then on.
    const bool saving = std::exchange(_hasLoaded, true);
    for (const Parameter& parameter : _animator->Parameters()) {
        // The loop follows the animator's parameters, so a listed name that the animator lacks is
        // passed over.
        if (std::ranges::find(_parameters, parameter.name) == _parameters.end()) continue;
        if (saving) {
            Save(parameter);
        } else if (StoredSettings::Has(parameter.name)) {
            // With nothing stored, the animator's own value stands, and the next Sync saves it.
            Load(parameter);
        }
    }
}

void PersistentParameters::Load(const Parameter& parameter) {
    const std::string& name = parameter.name;
    switch (parameter.kind) {
        case ParameterKind::Int: return _animator->SetInt(name, StoredSettings::GetInt(name));
        case ParameterKind::Float: return _animator->SetFloat(name, StoredSettings::GetFloat(name));
        case ParameterKind::Bool: {
            const std::optional<bool> value = ValueText::ToBool(StoredSettings::GetString(name));
            // The parameter keeps its current value, which the next Sync writes over the
            // unreadable text.
            if (!value) return Log::Error("Skipping the kept parameter [{}], whose stored value is no bool", name);
            return _animator->SetBool(name, *value);
        }
        default: Refuse(parameter.kind);
    }
}

void PersistentParameters::Save(const Parameter& parameter) {
    const std::string& name = parameter.name;
    switch (parameter.kind) {
        case ParameterKind::Int: return StoredSettings::SetInt(name, _animator->GetInt(name));
        case ParameterKind::Float: return StoredSettings::SetFloat(name, _animator->GetFloat(name));
        case ParameterKind::Bool: return StoredSettings::SetString(name, ValueText::Of(_animator->GetBool(name)));
        // With nothing stored under a trigger's name, Load is skipped, and the throw comes from
        // here at the second Sync.
        default: Refuse(parameter.kind);
    }
}

VANTEL_TYPE(PersistentParameters);

} // namespace Pelmar::Venturis
