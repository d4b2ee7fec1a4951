#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <memory_resource>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Pelmar::Common {

class JsonFields;

/// Text that should be a number, a boolean or a hexadecimal escape, and is not.
struct JsonFormatError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// A value of a kind that cannot become what was asked for, such as a list read as a number.
struct JsonCastError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// One value of a JSON document. Strings are UTF-8. Lists and objects are held by reference: copies share them.
///
/// The scalar conversions are lenient: null reads as zero, and numbers, booleans and their texts convert into one
/// another. What cannot be converted throws `JsonFormatError`, `JsonCastError` or `std::overflow_error`.
class JsonValue {
public:
    /// A parsed list keeps its elements beside the document's other objects, and lives as long as they do.
    using List = std::pmr::vector<JsonValue>;
    using ListRef = std::shared_ptr<List>;
    using ObjectRef = std::shared_ptr<JsonFields>;
    using Variant = std::variant<std::nullptr_t, bool, std::int64_t, double, float, std::string, ListRef, ObjectRef>;

    JsonValue() = default;
    JsonValue(std::nullptr_t) {}
    JsonValue(bool value) : _value(value) {}
    JsonValue(float value) : _value(value) {}
    JsonValue(double value) : _value(value) {}
    JsonValue(char value) : _value(std::string(1, value)) {}
    JsonValue(const char* value) : _value(std::string(value)) {}
    JsonValue(std::string value) : _value(std::move(value)) {}
    /// Takes the list over, or a copy of it where its memory belongs to some other document.
    JsonValue(List list);
    /// An empty reference gives null.
    JsonValue(ListRef list);
    /// An empty reference gives null.
    JsonValue(ObjectRef object);
    JsonValue(const std::vector<std::string>& texts);

    /// Throws `std::overflow_error` for an unsigned value that needs all 64 bits.
    template <std::integral T>
    JsonValue(T value) : _value(static_cast<std::int64_t>(value)) {
        if (value > 0 && static_cast<std::int64_t>(value) < 0) throw std::overflow_error("Too large for JSON");
    }

    bool IsNull() const { return _value.index() == 0; }

    /// The value if it is of exactly that kind, else null.
    template <class T>
    const T* If() const {
        return std::get_if<T>(&_value);
    }
    const Variant& Content() const { return _value; }

    /// Booleans read "True" and "False"; a list or an object gives its JSON text.
    std::string ToString() const;
    /// Rounds halves to even.
    int ToInt() const;
    std::uint8_t ToByte() const;
    float ToFloat() const;
    bool ToBoolean() const;
    /// Empty for null; throws for anything else that is not an object.
    ObjectRef ToObject() const;

private:
    Variant _value;
};

} // namespace Pelmar::Common
