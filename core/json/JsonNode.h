#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace Pelmar::Common {

class JsonFields;
class JsonList;

/// A value as a document keeps it: sixteen bytes, a kind and what it holds. A string of up to 14 bytes lies within;
/// a longer one, a list or an object lies in the memory of the document (`JsonStorage`), which the node does not keep
/// alive: outside the reader, the writer and the document's own tables, a value is a `JsonValue`.
///
/// Trivially copied and destroyed, so that a document's tables are moved and dropped as plain memory.
class JsonNode {
public:
    enum class Kind : std::uint8_t { Null, Boolean, Integer, Double, Float, ShortString, String, List, Object };
    static constexpr size_t LongestShortString = 14;

    constexpr JsonNode() = default;

    static JsonNode Boolean(bool value) { return Scalar(Kind::Boolean, std::uint64_t{value}); }
    static JsonNode Integer(std::int64_t value) { return Scalar(Kind::Integer, value); }
    static JsonNode Double(double value) { return Scalar(Kind::Double, value); }
    static JsonNode Float(float value) { return Scalar(Kind::Float, value); }
    /// Only for a text of at most `LongestShortString` bytes.
    static JsonNode ShortString(std::string_view text) {
        JsonNode node;
        node._bytes[0] = static_cast<char>(Kind::ShortString);
        node._bytes[1] = static_cast<char>(text.size());
        std::memcpy(node._bytes.data() + 2, text.data(), text.size());
        return node;
    }
    /// Only for a longer text, whose bytes the document holds.
    static JsonNode String(const char* text, size_t size) {
        JsonNode node = Scalar(Kind::String, text);
        const std::uint64_t head = static_cast<std::uint64_t>(Kind::String) | std::uint64_t{size} << 8;
        std::memcpy(node._bytes.data(), &head, sizeof head);
        return node;
    }
    static JsonNode List(const JsonList* list) { return Scalar(Kind::List, list); }
    static JsonNode Object(JsonFields* object) { return Scalar(Kind::Object, object); }

    Kind GetKind() const { return static_cast<Kind>(_bytes[0]); }
    bool IsString() const { return GetKind() == Kind::ShortString || GetKind() == Kind::String; }
    /// Whether what it holds lies outside the node, in the document's memory.
    bool IsHeld() const { return GetKind() >= Kind::String; }

    bool AsBoolean() const { return Payload<std::uint64_t>() != 0; }
    std::int64_t AsInteger() const { return Payload<std::int64_t>(); }
    double AsDouble() const { return Payload<double>(); }
    float AsFloat() const { return Payload<float>(); }
    /// Only for either kind of string.
    std::string_view AsText() const {
        if (GetKind() == Kind::ShortString) return {_bytes.data() + 2, static_cast<unsigned char>(_bytes[1])};
        std::uint64_t head = 0;
        std::memcpy(&head, _bytes.data(), sizeof head);
        return {Payload<const char*>(), static_cast<size_t>(head >> 8)};
    }
    const JsonList* AsList() const { return Payload<const JsonList*>(); }
    JsonFields* AsObject() const { return Payload<JsonFields*>(); }

    /// For two strings: whether they hold the same text. A text has one form, and a short one is padded with zeros,
    /// so that two short strings compare as two words.
    bool SameText(const JsonNode& other) const {
        if (GetKind() == Kind::ShortString) return _bytes == other._bytes;
        return other.GetKind() == Kind::String && AsText() == other.AsText();
    }

private:
    template <class T>
    static JsonNode Scalar(Kind kind, T value) {
        static_assert(sizeof(T) <= 8);
        JsonNode node;
        node._bytes[0] = static_cast<char>(kind);
        std::memcpy(node._bytes.data() + 8, &value, sizeof value);
        return node;
    }
    template <class T>
    T Payload() const {
        T value;
        std::memcpy(&value, _bytes.data() + 8, sizeof value);
        return value;
    }

    alignas(8) std::array<char, 16> _bytes{};
};

static_assert(sizeof(JsonNode) == 16);

} // namespace Pelmar::Common
