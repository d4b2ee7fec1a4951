#include "core/json/JsonList.h"

#include <memory>
#include <new>
#include <stdexcept>

#include "core/json/JsonStorage.h"

namespace Pelmar::Common {

const JsonList* JsonList::Of(JsonStorage& storage, std::span<const JsonNode> nodes) {
    void* memory = storage.Allocate(sizeof(JsonList) + nodes.size_bytes(), alignof(JsonList));
    auto* list = new (memory) JsonList(storage, nodes.size());
    std::uninitialized_copy(nodes.begin(), nodes.end(), reinterpret_cast<JsonNode*>(list + 1));
    return list;
}

JsonValue JsonList::operator[](size_t index) const {
    if (index >= _size) throw std::out_of_range("Past the end of a JSON list");
    return _storage->Value(Nodes()[index]);
}

} // namespace Pelmar::Common
