#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/json/JsonNode.h"

namespace Pelmar::Common {

class JsonFields;
class JsonList;

/// Text that should be a number, a boolean or a hexadecimal escape, and is not.
struct JsonFormatError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// A value of a kind that cannot become what was asked for, such as a list read as a number.
struct JsonCastError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// One value of a JSON document, as its users hold it. Strings are UTF-8. Lists and objects are held by reference:
/// copies share them. A value taken out of a document keeps the document's memory alive, so it stays valid however
/// long it lives; scalars and short strings hold nothing but themselves.
///
/// The scalar conversions are lenient: null reads as zero, and numbers, booleans and their texts convert into one
/// another. What cannot be converted throws `JsonFormatError`, `JsonCastError` or `std::overflow_error`.
class JsonValue {
public:
    /// A list as code builds it. Inside a document a list is a `JsonList`.
    using List = std::vector<JsonValue>;
    using ListRef = std::shared_ptr<const JsonList>;
    using ObjectRef = std::shared_ptr<JsonFields>;
    /// A string is a view of the value's own text, valid while the value is.
    using Variant =
        std::variant<std::nullptr_t, bool, std::int64_t, double, float, std::string_view, ListRef, ObjectRef>;

    JsonValue() = default;
    JsonValue(std::nullptr_t) {}
    JsonValue(bool value) : _node(JsonNode::Boolean(value)) {}
    JsonValue(float value) : _node(JsonNode::Float(value)) {}
    JsonValue(double value) : _node(JsonNode::Double(value)) {}
    JsonValue(char value) : _node(JsonNode::Text({&value, 1})) {}
    JsonValue(const char* value) : JsonValue(std::string(value)) {}
    JsonValue(std::string value);
    /// Copies the elements into a list of its own.
    JsonValue(const List& list);
    /// An empty reference gives null.
    JsonValue(ListRef list);
    /// An empty reference gives null.
    JsonValue(ObjectRef object);
    JsonValue(const std::vector<std::string>& texts);
    /// A node of the document whose memory `owner` holds.
    JsonValue(const JsonNode& node, std::shared_ptr<const void> owner)
        : _node(node), _owner(node.IsHeld() ? std::move(owner) : nullptr) {}

    /// Throws `std::overflow_error` for an unsigned value that needs all 64 bits.
    template <std::integral T>
    JsonValue(T value) : _node(JsonNode::Integer(static_cast<std::int64_t>(value))) {
        if (value > 0 && static_cast<std::int64_t>(value) < 0) throw std::overflow_error("Too large for JSON");
    }

    bool IsNull() const { return _node.GetKind() == JsonNode::Kind::Null; }

    /// The value if it is of exactly that kind, one of those of `Variant`; else nothing. A string is a view of the
    /// value's own text, and so is not to be had of a value that is about to go.
    template <class T>
    std::optional<T> If() const&;
    template <class T>
    std::optional<T> If() const&& {
        static_assert(!std::same_as<T, std::string_view>, "The view would outlive its value");
        return If<T>();
    }
    Variant Content() const&;
    Variant Content() const&& = delete;

    /// Booleans read "True" and "False"; a list or an object gives its JSON text.
    std::string ToString() const;
    /// Rounds halves to even.
    int ToInt() const;
    std::uint8_t ToByte() const;
    float ToFloat() const;
    bool ToBoolean() const;
    /// Empty for null; throws for anything else that is not an object.
    ObjectRef ToObject() const;

    const JsonNode& Node() const { return _node; }
    /// What holds the memory of a long string, a list or an object; empty for the rest.
    const std::shared_ptr<const void>& Owner() const { return _owner; }

private:
    JsonNode _node;
    std::shared_ptr<const void> _owner;
};

template <class T>
std::optional<T> JsonValue::If() const& {
    using Kind = JsonNode::Kind;
    const Kind kind = _node.GetKind();
    if constexpr (std::same_as<T, std::nullptr_t>) {
        if (kind == Kind::Null) return nullptr;
    } else if constexpr (std::same_as<T, bool>) {
        if (kind == Kind::Boolean) return _node.AsBoolean();
    } else if constexpr (std::same_as<T, std::int64_t>) {
        if (kind == Kind::Integer) return _node.AsInteger();
    } else if constexpr (std::same_as<T, double>) {
        if (kind == Kind::Double) return _node.AsDouble();
    } else if constexpr (std::same_as<T, float>) {
        if (kind == Kind::Float) return _node.AsFloat();
    } else if constexpr (std::same_as<T, std::string_view>) {
        if (_node.IsString()) return _node.AsText();
    } else if constexpr (std::same_as<T, ListRef>) {
        if (kind == Kind::List) return ListRef(_owner, _node.AsList());
    } else if constexpr (std::same_as<T, ObjectRef>) {
        if (kind == Kind::Object) return ObjectRef(_owner, _node.AsObject());
    } else {
        static_assert(sizeof(T) == 0, "Not a kind of JSON value");
    }
    return std::nullopt;
}

} // namespace Pelmar::Common
