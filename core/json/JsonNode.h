#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <type_traits>

namespace Pelmar::Common {

class JsonFields;
class JsonList;

/// A value as a document keeps it: sixteen bytes, a kind and what it holds. A string of up to 14 bytes lies within;
/// a longer one, a list or an object lies in the memory of the document (`JsonStorage`), or of a text that code made,
/// which the node does not keep alive: outside the reader, the writer and the document's own tables, a value is a
/// `JsonValue`, which does.
///
/// Trivially copied and destroyed, so that a document's tables are moved and dropped as plain memory.
class JsonNode {
public:
    enum class Kind : std::uint8_t { Null, Boolean, Integer, Double, Float, ShortString, String, List, Object };
    static constexpr size_t LongestShortString = 14;

    constexpr JsonNode() = default;

    static JsonNode Boolean(bool value) { return {Kind::Boolean, std::uint64_t{value}}; }
    static JsonNode Integer(std::int64_t value) { return {Kind::Integer, static_cast<std::uint64_t>(value)}; }
    static JsonNode Double(double value) { return {Kind::Double, std::bit_cast<std::uint64_t>(value)}; }
    static JsonNode Float(float value) { return {Kind::Float, std::bit_cast<std::uint32_t>(value)}; }
    /// A short text is copied into the node; a longer one is only pointed at, and must outlive it.
    static JsonNode Text(std::string_view text) {
        if (text.size() > LongestShortString) {
            JsonNode node(Kind::String, std::bit_cast<std::uint64_t>(text.data()));
            node._head |= std::uint64_t{text.size()} << 8;
            return node;
        }
        JsonNode node(Kind::ShortString, 0);
        node._head |= text.size() << 8;
        std::memcpy(node.Bytes() + 2, text.data(), text.size());
        return node;
    }
    static JsonNode List(const JsonList* list) { return {Kind::List, std::bit_cast<std::uint64_t>(list)}; }
    static JsonNode Object(JsonFields* object) { return {Kind::Object, std::bit_cast<std::uint64_t>(object)}; }

    Kind GetKind() const { return static_cast<Kind>(_head & 0xFF); }
    bool IsString() const { return GetKind() == Kind::ShortString || GetKind() == Kind::String; }
    /// Whether what it holds lies outside the node, in the document's memory.
    bool IsHeld() const { return GetKind() >= Kind::String; }

    bool AsBoolean() const { return _payload != 0; }
    std::int64_t AsInteger() const { return static_cast<std::int64_t>(_payload); }
    double AsDouble() const { return std::bit_cast<double>(_payload); }
    float AsFloat() const { return std::bit_cast<float>(static_cast<std::uint32_t>(_payload)); }
    /// Only for either kind of string.
    std::string_view AsText() const {
        if (GetKind() == Kind::ShortString) return {Bytes() + 2, (_head >> 8) & 0xFF};
        return {std::bit_cast<const char*>(_payload), _head >> 8};
    }
    const JsonList* AsList() const { return std::bit_cast<const JsonList*>(_payload); }
    JsonFields* AsObject() const { return std::bit_cast<JsonFields*>(_payload); }

    /// For two strings: whether they hold the same text. A text has one form, and a short one is padded with zeros,
    /// so that two short strings compare as two words.
    bool SameText(const JsonNode& other) const {
        if (GetKind() == Kind::ShortString) return _head == other._head && _payload == other._payload;
        return other.GetKind() == Kind::String && AsText() == other.AsText();
    }

private:
    constexpr JsonNode(Kind kind, std::uint64_t payload) : _head(static_cast<std::uint64_t>(kind)), _payload(payload) {}

    char* Bytes() { return reinterpret_cast<char*>(this); }
    const char* Bytes() const { return reinterpret_cast<const char*>(this); }

    /// The kind in the lowest byte; above it the length of a string, and the first bytes of a short one.
    std::uint64_t _head = 0;
    /// The scalar, the pointer, or the rest of a short string.
    std::uint64_t _payload = 0;
};

// A short string's bytes follow its kind and length in memory.
static_assert(sizeof(JsonNode) == 16 && std::is_standard_layout_v<JsonNode> &&
              std::endian::native == std::endian::little);

} // namespace Pelmar::Common
