/*
 * Resolves a written address to a field and its owner. Find takes the text apart from the right,
 * then searches for the nearest object on which FieldOf finds the field, and asks FieldOf again
 * for the answer.
 */
#include "engine/animation/FieldAddress.h"

#include <fmt/core.h>

#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/Search.h"

namespace Vantel {
namespace {

/// Removes the text's last word and its separator, and returns the word.
std::string_view TakeLast(std::string_view& text, char separator) {
    // Without a separator the whole text is the word: `npos + 1` wraps to 0, and the text is left
    // empty.
    const std::size_t at = text.rfind(separator);
    const std::string_view word = text.substr(at + 1);
    text = text.substr(0, at == text.npos ? 0 : at);
    return word;
}

std::optional<int> TakeChannel(std::string_view& text) {
    if (text.size() < 3 || text[text.size() - 2] != '.') return std::nullopt;
    const std::size_t index = std::string_view{"xyzwrgba"}.find(text.back());
    if (index == text.npos) return std::nullopt;
    text.remove_suffix(2);
    // The letters come in two sets of four, so `r` at 4 gives channel 0 like `x`, and `a` at 7
    // gives 3 like `w`.
    return static_cast<int>(index % 4);
}

FieldAddress FieldOf(SceneObject& object, const TypeInfo* wanted, std::string_view name) {
    // The object's own fields come first, but only when no component type is asked for.
    if (const FieldInfo* field = wanted ? nullptr : TypeOf<SceneObject>().FindField(name)) return {&object, field};
    for (const auto& component : object.Components()) {
        const TypeInfo* type = Types::Of(*component);
        if (!type || (wanted && !type->Is(wanted->lineage.front()))) continue;
        if (const FieldInfo* field = type->FindField(name)) return {component.get(), field};
    }
    return {};
}

} // namespace

FieldAddress FieldAddress::Find(std::string_view address, SceneObject& from, const Data& place) {
    std::string_view objectName = address;
    // `Big Door Light.color.a` splits at its last space, so object names may hold spaces. The rest
    // gives channel 3, then the field `color`, then the type `Light`.
    std::string_view typeName = TakeLast(objectName, ' ');
    const std::optional<int> channel = TakeChannel(typeName);
    const std::string_view fieldName = TakeLast(typeName, '.');
    if (objectName.empty()) objectName = ".";

    const TypeInfo* type = Types::Find(typeName);
    if (!type && !typeName.empty()) place.Fail(fmt::format("unknown component '{}' in '{}'", typeName, address));

    const auto hasField = [&](SceneObject& object) { return FieldOf(object, type, fieldName).field != nullptr; };
    SceneObject* object = nullptr;
    try {
        object = FindNearest(from, objectName, hasField);
    } catch (const DataError& error) {
        // Failing again at `place` ties the search's error to the data that holds the address.
        place.Fail(error.what());
    }
    if (!object) place.Fail(fmt::format("no object '{}' has the field '{}'", objectName, fieldName));

    FieldAddress found = FieldOf(*object, type, fieldName);
    // An empty channel never compares as greater or equal, so an address without one passes.
    if (channel >= found.field->channels)
        place.Fail(fmt::format("'{}' has no channel '{}'", fieldName, address.back()));
    found.channel = channel;
    return found;
}

} // namespace Vantel
