/*
 * Gives typed access to the fields of a JSON object: it builds documents from text, assets and
 * engine values, and reads such values back. Engine values are stored under fixed keys, so the
 * constructor and the conversion operator of a type must agree on them. Reading a field starts at
 * `Item`, which yields a null value for a missing one, and `Elements` takes lists and strings
 * apart.
 */
#include "core/json/JsonDocument.h"

#include "core/json/JsonReader.h"
#include "core/json/JsonWriter.h"
#include "core/json/Utf16.h"
#include "engine/assets/TextAsset.h"

using namespace Vantel;

namespace Pelmar::Common {
namespace {

JsonValue::ObjectRef ParseWithComments(std::string_view text) {
    // Most texts have no comment, and need no copy.
    return JsonReader::HoldsComment(text) ? JsonReader::Parse(JsonReader::RemoveComments(text))
                                          : JsonReader::Parse(text);
}

} // namespace

JsonDocument::JsonDocument(std::string_view text) : JsonDocument(ParseWithComments(text)) {}

JsonDocument::JsonDocument(const TextAsset& asset) : JsonDocument(asset.Text()) {}

// No fields, as when a text holds no object, makes an empty document, so `_fields` is set from
// here on and the methods use it unchecked.
JsonDocument::JsonDocument(JsonValue::ObjectRef fields) : _fields(fields ? std::move(fields) : JsonFields::Make()) {}

JsonDocument::JsonDocument(Vec2 vector) {
    SetItems({{"x", vector.x}, {"y", vector.y}});
}

JsonDocument::JsonDocument(Vec3 vector) {
    SetItems({{"x", vector.x}, {"y", vector.y}, {"z", vector.z}});
}

JsonDocument::JsonDocument(Quat rotation) {
    SetItems({{"x", rotation.x}, {"y", rotation.y}, {"z", rotation.z}, {"w", rotation.w}});
}

JsonDocument::JsonDocument(Color color) {
    SetItems({{"r", color.r}, {"g", color.g}, {"b", color.b}, {"a", color.a}});
}

JsonDocument::JsonDocument(Color32 color) {
    SetItems({{"r", color.r}, {"g", color.g}, {"b", color.b}, {"a", color.a}});
}

JsonDocument::JsonDocument(Rect rect) {
    SetItems({{"left", rect.x}, {"top", rect.y}, {"width", rect.width}, {"height", rect.height}});
}

JsonDocument::operator Vec2() const {
    return {ToFloat("x"), ToFloat("y")};
}

JsonDocument::operator Vec3() const {
    return {ToFloat("x"), ToFloat("y"), ToFloat("z")};
}

JsonDocument::operator Quat() const {
    // The values are found by key, so w can come first here although it is written last.
    return {ToFloat("w"), ToFloat("x"), ToFloat("y"), ToFloat("z")};
}

JsonDocument::operator Color() const {
    return {ToFloat("r"), ToFloat("g"), ToFloat("b"), ToFloat("a")};
}

JsonDocument::operator Color32() const {
    return {Item("r").ToByte(), Item("g").ToByte(), Item("b").ToByte(), Item("a").ToByte()};
}

JsonDocument::operator Rect() const {
    return {ToFloat("left"), ToFloat("top"), ToFloat("width"), ToFloat("height")};
}

std::string JsonDocument::RemoveComments(std::string_view text) {
    return JsonReader::RemoveComments(text);
}

JsonValue JsonDocument::Item(std::string_view field) const {
    return _fields->Find(field).value_or(JsonValue{});
}

std::string JsonDocument::Serialized() const {
    return JsonWriter::Serialize(*_fields);
}

Vec4 JsonDocument::ToVector4(std::string_view field) const {
    std::vector<int> numbers;
    for (const JsonValue& element : Elements(field, Characters::AsCodes)) numbers.push_back(element.ToInt());
    // The count must be exactly four. A string counts by its characters: "1234" gives 49, 50, 51
    // and 52. Anything else, a missing field included, gives `Vec4{0}`.
    return numbers.size() == 4 ? Vec4{numbers[0], numbers[1], numbers[2], numbers[3]} : Vec4{0};
}

JsonDocument::StringMap JsonDocument::ToStringMap() const {
    StringMap texts;
    texts.reserve(_fields->size());
    for (const auto& [key, value] : *_fields) texts.emplace_back(key, value.ToString());
    return texts;
}

JsonValue::ObjectRef JsonDocument::NestedFields(std::string_view field) const {
    // This changes the document although the method is const: asking {} for "a" leaves {"a":{}}. A
    // field that is there but null stays null.
    if (!_fields->Contains(field)) _fields->Set(field, JsonFields::Make());
    return Item(field).ToObject();
}

JsonDocument JsonDocument::DocumentOf(const JsonValue& element) {
    // Without this check null would pass as an empty document, since the constructor replaces
    // missing fields.
    if (element.IsNull()) throw JsonCastError("The JSON value is null");
    return JsonDocument(element.ToObject());
}

JsonValue::List JsonDocument::Elements(std::string_view field, Characters characters) const {
    const JsonValue value = Item(field);
    if (const auto list = value.If<JsonValue::ListRef>()) return {(*list)->begin(), (*list)->end()};

    JsonValue::List elements;
    if (const auto text = value.If<std::string_view>()) {
        // The string is split into UTF-16 units: as codes, "é" gives 233, while U+1F600 gives two
        // elements, 55357 and 56832.
        for (const char16_t unit : Utf16::FromUtf8(*text)) {
            switch (characters) {
                case Characters::AsText: elements.emplace_back(Utf16::ToUtf8({&unit, 1})); break;
                case Characters::AsCodes: elements.emplace_back(int{unit}); break;
                // Thrown on the first character, so an empty string still gives an empty list.
                case Characters::Refused: throw JsonCastError("A character is neither a float nor a boolean");
            }
        }
    }
    return elements;
}

void JsonDocument::SetItems(std::initializer_list<JsonFields::Field> fields) {
    for (const auto& [key, value] : fields) SetItem(key, value);
}

} // namespace Pelmar::Common
