/*
 * Keeps the settings in memory as one Data map, read from the file when the store is first used
 * and written back in the Store phase or by Save. Later changes go through Edit, which raises a
 * flag that Save lowers, so a frame without a change writes nothing. Where the file can be neither
 * read nor set aside, its path is emptied, and an empty path turns writing off.
 */
#include "engine/runtime/StoredSettings.h"

#include <utility>

#include "engine/math/Math.h"
#include "engine/reflect/Data.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Files.h"
#include "engine/runtime/Log.h"

namespace Vantel::StoredSettings {
namespace {

class Store final : public Subsystem {
public:
    Store() {
        std::error_code ignored;
        // An empty path does not exist either, so without a settings file the store starts as the
        // empty map.
        if (!std::filesystem::exists(_file, ignored)) return;
        try {
            _values.Members() = Data::FromJson(AsText(Files::Read(_file))).Members();
        } catch (const std::exception& error) {
            SetAside(error.what());
        }
    }

    void Run(Phase phase) override {
        if (phase == Phase::Store) Save();
    }

    const Data* Find(std::string_view key) const { return _values.Find(key); }
    const Data& Values() const { return _values; }

    Data& Edit() {
        _changed = true;
        return _values;
    }

    void Save() {
        // The flag falls before the write, so a write that fails is logged once per change and not
        // in every frame.
        if (!std::exchange(_changed, false) || _file.empty()) return;
        try {
            Files::WriteAtomically(_file, AsBytes(_values.ToJson()));
        } catch (const std::system_error& error) {
            Log::Error("The stored settings cannot be written: {}", error.what());
        }
    }

private:
    /// The next write would replace the file, and with it whatever could still be saved by hand.
    void SetAside(std::string_view why) {
        try {
            const std::filesystem::path aside = Files::SetAside(_file, ".unreadable");
            Log::Warning("The stored settings cannot be read, and are kept as [{}]: {}", aside.string(), why);
        } catch (const std::system_error& error) {
            // Then nothing is written over it in this run.
            _file.clear();
            Log::Warning("The stored settings cannot be read or set aside, and last only for this run: {}, {}", why,
                         error.what());
        }
    }

    std::filesystem::path _file = Engine::Options().settings;
    Data _values = Data::Map();
    bool _changed = false;
};

Store& TheStore() {
    return Engine::Get<Store>();
}

const Data* Find(std::string_view key, Data::Kind kind) {
    const Data* value = TheStore().Find(key);
    // The kinds must match exactly: an Integer is not given to GetFloat, which asks for Real.
    return value && value->GetKind() == kind ? value : nullptr;
}

/// Some callers store their values every frame; only a change costs a write.
void Set(std::string_view key, Data value) {
    const Data* old = TheStore().Find(key);
    // Comparing the JSON text covers all kinds with one test; setting 3 over a stored 3 leaves the
    // flag alone.
    if (!old || old->ToJson() != value.ToJson()) TheStore().Edit().Set(key, std::move(value));
}

} // namespace

bool Has(std::string_view key) {
    return TheStore().Find(key) != nullptr;
}

std::vector<std::string> Keys() {
    std::vector<std::string> keys;
    // The keys are copies, so a caller may delete settings while it walks the list.
    for (const Data::Member& member : TheStore().Values().Members()) keys.push_back(member.key);
    return keys;
}

int GetInt(std::string_view key, int fallback) {
    const Data* value = Find(key, Data::Kind::Integer);
    return value ? TruncateToInt(value->AsReal()) : fallback;
}

float GetFloat(std::string_view key, float fallback) {
    const Data* value = Find(key, Data::Kind::Real);
    return value ? static_cast<float>(value->AsReal()) : fallback;
}

std::string GetString(std::string_view key, std::string fallback) {
    const Data* value = Find(key, Data::Kind::Text);
    if (value) return value->AsText();
    return fallback;
}

void SetInt(std::string_view key, int value) {
    Set(key, value);
}
void SetFloat(std::string_view key, float value) {
    Set(key, value);
}
void SetString(std::string_view key, std::string value) {
    Set(key, std::move(value));
}

void Delete(std::string_view key) {
    // Without this test, deleting a missing key would raise the flag and cost a write.
    if (Has(key)) TheStore().Edit().Take(key);
}

void DeleteAll() {
    TheStore().Edit() = Data::Map();
}

void Save() {
    TheStore().Save();
}

} // namespace Vantel::StoredSettings
