#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/json/JsonFields.h"
#include "core/json/JsonList.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"

namespace Vantel {
class TextAsset;
}

namespace Pelmar::Common {

/// A JSON object with typed getters: all of a `Json` that does not depend on which of the three it is.
///
/// A document is a reference to its fields, so copies share them, and changing a nested document changes its parent.
/// A getter gives zero or empty for a missing field, and throws for a value that `JsonValue` cannot convert.
/// One thread at a time uses a document and all that is nested in it.
class JsonDocument {
public:
    using StringMap = std::vector<std::pair<std::string, std::string>>;

    JsonDocument() = default;
    JsonDocument(const JsonDocument&) = default;
    JsonDocument& operator=(const JsonDocument&) = default;

    /// Empty if the text, without its comments, does not parse. `JsonReader` has the syntax and its one exception.
    explicit JsonDocument(std::string_view text);
    explicit JsonDocument(const Vantel::TextAsset& asset);
    /// Adopts the fields.
    explicit JsonDocument(JsonValue::ObjectRef fields);

    explicit JsonDocument(Vantel::Vec2 vector);
    explicit JsonDocument(Vantel::Vec3 vector);
    explicit JsonDocument(Vantel::Quat rotation);
    explicit JsonDocument(Vantel::Color color);
    explicit JsonDocument(Vantel::Color32 color);
    /// Writes `y` as "top", which is where it is read from.
    explicit JsonDocument(Vantel::Rect rect);

    static std::string RemoveComments(std::string_view text);

    int FieldCount() const { return static_cast<int>(_fields->size()); }
    /// Null for a missing field.
    JsonValue Item(std::string_view field) const;
    void SetItem(std::string_view field, const JsonValue& value) { _fields->Set(field, value); }
    std::string Serialized() const;

    std::string ToString(std::string_view field) const { return Item(field).ToString(); }
    int ToInt(std::string_view field) const { return Item(field).ToInt(); }
    float ToFloat(std::string_view field) const { return Item(field).ToFloat(); }
    bool ToBoolean(std::string_view field) const { return Item(field).ToBoolean(); }
    /// A list of exactly four elements, each rounded to a whole number; else zero.
    Vantel::Vec4 ToVector4(std::string_view field) const;

    /// The document's own map, not a copy.
    JsonFields& Fields() const { return *_fields; }
    /// Every field as text, in order.
    StringMap ToStringMap() const;

    operator JsonValue() const { return _fields; }
    operator Vantel::Vec2() const;
    operator Vantel::Vec3() const;
    operator Vantel::Quat() const;
    operator Vantel::Color() const;
    operator Vantel::Color32() const;
    operator Vantel::Rect() const;

protected:
    /// Appends an empty object where the field is missing.
    JsonValue::ObjectRef NestedFields(std::string_view field) const;
    /// Throws unless the element is an object.
    static JsonDocument DocumentOf(const JsonValue& element);

    /// What a string's characters count as when it is read as a list.
    enum class Characters { AsText, AsCodes, Refused };
    /// The elements of a list or the 16-bit characters of a string; none for anything else.
    JsonValue::List Elements(std::string_view field, Characters characters) const;

private:
    void SetItems(std::initializer_list<JsonFields::Field> fields);

    JsonValue::ObjectRef _fields = JsonFields::Make();
};

} // namespace Pelmar::Common
