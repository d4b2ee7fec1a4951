#pragma once

#include <cstddef>
#include <span>

#include "core/json/IndexIterator.h"
#include "core/json/JsonValue.h"

namespace Pelmar::Common {

class JsonStorage;

/// The elements of a list in a document, which never change once it is made. Lives in the document's memory, and is
/// reached through a `JsonValue::ListRef`, which keeps that memory alive.
class JsonList {
public:
    /// A list of the nodes, copied into the storage, which holds whatever they refer to.
    static const JsonList* Of(JsonStorage& storage, std::span<const JsonNode> nodes);
    /// It stays where it was made: its nodes follow it.
    JsonList(const JsonList&) = delete;
    JsonList& operator=(const JsonList&) = delete;

    size_t size() const { return _size; }
    bool empty() const { return _size == 0; }
    /// Throws `std::out_of_range` past the end.
    JsonValue operator[](size_t index) const;

    // The formatter would read the operator's brackets as a comparison.
    // clang-format off
    using Iterator = IndexIterator<JsonList, JsonValue, &JsonList::operator[]>;
    // clang-format on
    Iterator begin() const { return {this, 0}; }
    Iterator end() const { return {this, _size}; }

    std::span<const JsonNode> Nodes() const { return {reinterpret_cast<const JsonNode*>(this + 1), _size}; }

private:
    JsonList(JsonStorage& storage, size_t size) : _storage(&storage), _size(size) {}

    // The nodes follow.
    JsonStorage* _storage;
    size_t _size;
};

static_assert(sizeof(JsonList) % alignof(JsonNode) == 0);

} // namespace Pelmar::Common
