#include "core/json/JsonList.h"

#include <memory>
#include <stdexcept>

#include "core/json/JsonStorage.h"

namespace Pelmar::Common {

JsonList::JsonList(JsonStorage& storage, std::span<const JsonNode> nodes)
    : _storage(&storage), _items(nullptr), _size(nodes.size()) {
    if (nodes.empty()) return;
    JsonNode* items = storage.AllocateArray<JsonNode>(nodes.size());
    std::uninitialized_copy(nodes.begin(), nodes.end(), items);
    _items = items;
}

JsonValue JsonList::operator[](size_t index) const {
    if (index >= _size) throw std::out_of_range("Past the end of a JSON list");
    const JsonNode& node = _items[index];
    return {node, node.IsHeld() ? _storage->shared_from_this() : nullptr};
}

} // namespace Pelmar::Common
