#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/json/IndexIterator.h"
#include "core/json/JsonValue.h"

namespace Pelmar::Common {

class JsonStorage;

/// The members of a JSON object, in the order in which their keys first appeared, found by key in constant time.
/// Nothing is ever removed. Lives in its document's memory (`JsonStorage`), and is reached through a
/// `JsonValue::ObjectRef`, which keeps that memory alive.
class JsonFields {
public:
    /// What a walk over the fields gives.
    struct Field {
        std::string Key;
        JsonValue Value;
    };
    /// A field as the object keeps it.
    struct Member {
        JsonNode Key;
        JsonNode Value;
    };

    /// A new empty object, in memory of its own.
    static JsonValue::ObjectRef Make();

    /// An object of the members, inside the storage, which must hold whatever they refer to. A key that appears
    /// twice takes the later value, in the place of the first.
    static JsonFields* Of(JsonStorage& storage, std::span<const Member> members);
    /// It stays where it was made: a copy elsewhere would not keep its memory alive.
    JsonFields(const JsonFields&) = delete;
    JsonFields& operator=(const JsonFields&) = delete;

    /// Nothing when the key is missing.
    std::optional<JsonValue> Find(std::string_view key) const;
    bool Contains(std::string_view key) const { return Position(JsonNode::Text(key)) != 0; }
    /// Replaces the value in place, or appends the field.
    void Set(std::string_view key, const JsonValue& value);

    size_t size() const { return _size; }

private:
    /// No check of the index: the walk below stays inside.
    Field FieldAt(size_t index) const;

public:
    /// Walks the fields that were there when the walk began, also while fields are added.
    using Iterator = IndexIterator<JsonFields, Field, &JsonFields::FieldAt>;
    Iterator begin() const { return {this, 0}; }
    Iterator end() const { return {this, _size}; }

    std::span<const Member> Members() const { return {_members, _size}; }

private:
    /// `members` has room for them all.
    JsonFields(JsonStorage& storage, std::span<const Member> members, Member* room);

    struct Slot {
        std::uint32_t Hash = 0;
        /// Index into `_members`, plus one; zero marks a free slot.
        std::uint32_t Position = 0;
    };

    /// The position of the key, plus one; else zero.
    size_t Position(const JsonNode& key) const;
    size_t Scan(const JsonNode& key) const;
    /// The slot that holds the key, or the free one where it belongs.
    size_t SlotOf(const JsonNode& key, std::uint32_t hash) const;
    /// Adds a member whose key is not there yet.
    void Append(const Member& member);
    void ResizeIndex(size_t slots);

    JsonStorage* _storage;
    Member* _members = nullptr;
    std::uint32_t _size = 0;
    std::uint32_t _capacity = 0;
    /// Open addressing, a power of two in size and at most half full. Empty while scanning is quicker.
    Slot* _index = nullptr;
    std::uint32_t _indexSize = 0;
};

static_assert(sizeof(JsonFields) % alignof(JsonFields::Member) == 0);

} // namespace Pelmar::Common
