#include "core/json/JsonFields.h"

#include <utility>

namespace Pelmar::Common {
namespace {

constexpr size_t LongestScan = 16;
constexpr size_t FirstIndexSize = 4 * LongestScan;

std::uint32_t HashOf(std::string_view key) {
    return static_cast<std::uint32_t>(std::hash<std::string_view>{}(key));
}

} // namespace

JsonFields::JsonFields(std::span<Field> fields, std::pmr::memory_resource& memory) : _fields(&memory) {
    _fields.reserve(fields.size());
    for (Field& field : fields) {
        if (const size_t position = Place(field.Key)) {
            _fields[position - 1].Value = std::move(field.Value);
        } else {
            _fields.push_back(std::move(field));
        }
    }
}

const JsonValue* JsonFields::Find(std::string_view key) const {
    const size_t position = _index.empty() ? Scan(key) : _index[Probe(key, HashOf(key))].Position;
    return position ? &_fields[position - 1].Value : nullptr;
}

void JsonFields::Set(std::string key, JsonValue value) {
    if (const size_t position = Place(key)) {
        _fields[position - 1].Value = std::move(value);
    } else {
        _fields.push_back({std::move(key), std::move(value)});
    }
}

size_t JsonFields::Place(std::string_view key) {
    if (_fields.size() >= LongestScan && 2 * _fields.size() >= _index.size()) GrowIndex();
    if (_index.empty()) return Scan(key);

    const std::uint32_t hash = HashOf(key);
    Slot& slot = _index[Probe(key, hash)];
    if (!slot.Position) {
        slot = {hash, static_cast<std::uint32_t>(_fields.size() + 1)};
        return 0;
    }
    return slot.Position;
}

size_t JsonFields::Scan(std::string_view key) const {
    for (size_t i = 0; i < _fields.size(); ++i) {
        if (_fields[i].Key == key) return i + 1;
    }
    return 0;
}

size_t JsonFields::Probe(std::string_view key, std::uint32_t hash) const {
    const size_t mask = _index.size() - 1;
    for (size_t i = hash & mask;; i = (i + 1) & mask) {
        const Slot& slot = _index[i];
        if (!slot.Position || (slot.Hash == hash && _fields[slot.Position - 1].Key == key)) return i;
    }
}

void JsonFields::GrowIndex() {
    const auto place = [this](Slot slot) { _index[Probe(_fields[slot.Position - 1].Key, slot.Hash)] = slot; };
    const auto old = std::exchange(_index, std::vector<Slot>(_index.empty() ? FirstIndexSize : 2 * _index.size()));
    if (old.empty()) {
        for (std::uint32_t i = 0; i < _fields.size(); ++i) place({HashOf(_fields[i].Key), i + 1});
    }
    for (const Slot slot : old) {
        if (slot.Position) place(slot);
    }
}

} // namespace Pelmar::Common
