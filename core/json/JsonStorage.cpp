/*
 * Serves a document's memory from the inline buffer first, then from a chain of heap blocks that
 * double in size up to a cap. Values enter through `Adopt`, which decides between copying and
 * keeping their owner alive. Nodes leave through `Value`, which attaches a reference to the whole
 * storage.
 */
#include "core/json/JsonStorage.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <new>
#include <utility>

#include "core/json/JsonValue.h"

namespace Pelmar::Common {
namespace {

constexpr size_t SmallestBlock = 4 << 10;
constexpr size_t LargestBlock = 64 << 20;
/// Keeps what follows a block's link aligned for anything.
constexpr size_t BlockHeader = alignof(std::max_align_t);

} // namespace

std::shared_ptr<JsonStorage> JsonStorage::Make(size_t expected) {
    return std::make_shared<JsonStorage>(Made{}, std::clamp(expected, SmallestBlock, LargestBlock));
}

JsonStorage::~JsonStorage() {
    while (_last) ::operator delete(std::exchange(_last, _last->previous));
}

void* JsonStorage::AllocateInNewBlock(size_t bytes, size_t alignment) {
    if (bytes > std::numeric_limits<size_t>::max() / 2) throw std::bad_alloc();
    // The added alignment covers the worst padding, so the retry below fits and cannot come back
    // here. With 4096 due, 10000 bytes aligned to 8 get a block of 10008.
    const size_t size = std::max(_nextBlockSize, bytes + alignment);
    auto* block = static_cast<Block*>(::operator new(BlockHeader + size));
    block->previous = _last;
    _last = block;
    _next = reinterpret_cast<char*>(block) + BlockHeader;
    _end = _next + size;
    _nextBlockSize = std::min(2 * _nextBlockSize, LargestBlock);
    return Allocate(bytes, alignment);
}

JsonNode JsonStorage::String(std::string_view text) {
    if (text.size() <= JsonNode::LongestShortString) return JsonNode::Text(text);
    auto* bytes = static_cast<char*>(Allocate(text.size(), 1));
    std::memcpy(bytes, text.data(), text.size());
    return JsonNode::Text({bytes, text.size()});
}

JsonNode JsonStorage::Adopt(const JsonValue& value) {
    const JsonNode& node = value.Node();
    // Putting this storage's own reference into `_kept` would form a cycle, and the document would
    // never be freed.
    if (!node.IsHeld() || IsHeldBy(value.Owner())) return node;
    if (node.GetKind() == JsonNode::Kind::String) return String(node.AsText());
    _kept.insert(value.Owner());
    return node;
}

JsonValue JsonStorage::Value(const JsonNode& node) {
    return {node, node.IsHeld() ? shared_from_this() : nullptr};
}

// Compares control blocks, not addresses, so a reference aliased to a list inside the storage
// counts too; an empty one does not.
bool JsonStorage::IsHeldBy(const std::shared_ptr<const void>& owner) const {
    const std::weak_ptr<const JsonStorage> self = weak_from_this();
    return !owner.owner_before(self) && !self.owner_before(owner);
}

} // namespace Pelmar::Common
