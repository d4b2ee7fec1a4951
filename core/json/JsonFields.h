#pragma once

#include <cstdint>
#include <memory_resource>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/json/JsonValue.h"

namespace Pelmar::Common {

/// The members of a JSON object, in the order in which their keys first appeared, found by key in constant time.
/// Nothing is ever removed. Adding a key invalidates pointers and iterators.
class JsonFields {
public:
    struct Field {
        std::string Key;
        JsonValue Value;
    };

    JsonFields() = default;
    /// Moves the fields in, as if by `Set`. `memory` must outlive this.
    JsonFields(std::span<Field> fields, std::pmr::memory_resource& memory);

    /// Null when the key is missing.
    const JsonValue* Find(std::string_view key) const;
    /// Replaces the value in place, or appends the field.
    void Set(std::string key, JsonValue value);

    size_t size() const { return _fields.size(); }
    auto begin() const { return _fields.begin(); }
    auto end() const { return _fields.end(); }

private:
    struct Slot {
        std::uint32_t Hash = 0;
        /// Index into `_fields`, plus one; zero marks a free slot.
        std::uint32_t Position = 0;
    };

    /// The position of the key, plus one; else zero, and the index then expects the key to be appended.
    size_t Place(std::string_view key);
    size_t Scan(std::string_view key) const;
    /// The slot that holds the key, or the free one where it belongs.
    size_t Probe(std::string_view key, std::uint32_t hash) const;
    void GrowIndex();

    std::pmr::vector<Field> _fields;
    /// Open addressing, a power of two in size and at most half full. Empty while scanning is quicker.
    std::vector<Slot> _index;
};

} // namespace Pelmar::Common
