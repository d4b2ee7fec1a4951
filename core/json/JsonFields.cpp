#include "core/json/JsonFields.h"

#include <algorithm>
#include <bit>
#include <functional>
#include <limits>
#include <memory>
#include <new>
#include <stdexcept>
#include <utility>

#include "core/json/JsonStorage.h"

namespace Pelmar::Common {
namespace {

constexpr size_t LongestScan = 16;
constexpr size_t FirstIndexSize = 4 * LongestScan;
constexpr size_t MostFields = std::numeric_limits<std::uint32_t>::max() / 2;

std::uint32_t HashOf(const JsonNode& key) {
    return static_cast<std::uint32_t>(std::hash<std::string_view>{}(key.AsText()));
}

} // namespace

JsonValue::ObjectRef JsonFields::Make() {
    auto storage = JsonStorage::Make();
    JsonFields* fields = Of(*storage, {});
    return {std::move(storage), fields};
}

JsonFields* JsonFields::Of(JsonStorage& storage, std::span<const Member> members) {
    if (members.size() > MostFields) throw std::length_error("A JSON object has too many fields");
    // The members lie right behind, until the object grows.
    void* memory = storage.Allocate(sizeof(JsonFields) + members.size_bytes(), alignof(JsonFields));
    auto* fields = static_cast<JsonFields*>(memory);
    return new (memory) JsonFields(storage, members, reinterpret_cast<Member*>(fields + 1));
}

JsonFields::JsonFields(JsonStorage& storage, std::span<const Member> members, Member* room)
    : _storage(&storage), _members(room), _capacity(static_cast<std::uint32_t>(members.size())) {
    if (members.empty()) return;
    if (members.size() < LongestScan) {
        for (const Member& member : members) {
            if (const size_t position = Scan(member.Key)) {
                _members[position - 1].Value = member.Value;
            } else {
                std::construct_at(_members + _size++, member);
            }
        }
        return;
    }

    // Sized once for all of them, so that each key is hashed once.
    ResizeIndex(std::bit_ceil(2 * members.size()));
    for (const Member& member : members) {
        const std::uint32_t hash = HashOf(member.Key);
        Slot& slot = _index[SlotOf(member.Key, hash)];
        if (slot.Position) {
            _members[slot.Position - 1].Value = member.Value;
        } else {
            std::construct_at(_members + _size++, member);
            slot = {hash, _size};
        }
    }
}

std::optional<JsonValue> JsonFields::Find(std::string_view key) const {
    const size_t position = Position(JsonNode::Text(key));
    if (!position) return std::nullopt;
    return _storage->Value(_members[position - 1].Value);
}

void JsonFields::Set(std::string_view key, const JsonValue& value) {
    const JsonNode probe = JsonNode::Text(key);
    if (const size_t position = Position(probe)) {
        _members[position - 1].Value = _storage->Adopt(value);
        return;
    }
    const JsonNode adopted = _storage->Adopt(value);
    Append({_storage->String(key), adopted});
}

JsonFields::Field JsonFields::FieldAt(size_t index) const {
    const Member& member = _members[index];
    return {std::string(member.Key.AsText()), _storage->Value(member.Value)};
}

size_t JsonFields::Position(const JsonNode& key) const {
    return _indexSize ? _index[SlotOf(key, HashOf(key))].Position : Scan(key);
}

size_t JsonFields::Scan(const JsonNode& key) const {
    for (size_t i = 0; i < _size; ++i) {
        if (_members[i].Key.SameText(key)) return i + 1;
    }
    return 0;
}

size_t JsonFields::SlotOf(const JsonNode& key, std::uint32_t hash) const {
    const size_t mask = _indexSize - 1;
    for (size_t i = hash & mask;; i = (i + 1) & mask) {
        const Slot& slot = _index[i];
        if (!slot.Position || (slot.Hash == hash && _members[slot.Position - 1].Key.SameText(key))) return i;
    }
}

// Whatever may fail is done before anything changes, so that a failure leaves the object as it was.
void JsonFields::Append(const Member& member) {
    if (_size == MostFields) throw std::length_error("A JSON object has too many fields");
    if (_size == _capacity) {
        const size_t capacity = std::max<size_t>(4, 2 * size_t{_capacity});
        Member* members = _storage->AllocateArray<Member>(capacity);
        std::uninitialized_copy_n(_members, _size, members);
        _members = members;
        _capacity = static_cast<std::uint32_t>(capacity);
    }
    if (_indexSize ? 2 * (size_t{_size} + 1) > _indexSize : _size + 1 >= LongestScan) {
        ResizeIndex(_indexSize ? 2 * size_t{_indexSize} : FirstIndexSize);
    }

    std::construct_at(_members + _size, member);
    ++_size;
    if (_indexSize) {
        const std::uint32_t hash = HashOf(member.Key);
        _index[SlotOf(member.Key, hash)] = {hash, _size};
    }
}

void JsonFields::ResizeIndex(size_t slots) {
    Slot* const index = _storage->AllocateArray<Slot>(slots);
    std::uninitialized_fill_n(index, slots, Slot{});
    Slot* const old = std::exchange(_index, index);
    const size_t oldSize = std::exchange(_indexSize, static_cast<std::uint32_t>(slots));

    const auto place = [this](Slot slot) { _index[SlotOf(_members[slot.Position - 1].Key, slot.Hash)] = slot; };
    if (!old) {
        for (std::uint32_t i = 0; i < _size; ++i) place({HashOf(_members[i].Key), i + 1});
    }
    for (size_t i = 0; i < oldSize; ++i) {
        if (old[i].Position) place(old[i]);
    }
}

} // namespace Pelmar::Common
