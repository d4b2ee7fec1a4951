#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <set>
#include <string_view>
#include <type_traits>

#include "core/json/JsonNode.h"

namespace Pelmar::Common {

class JsonValue;

/// The memory of one document: its long strings, lists and objects, side by side in a few large blocks that go
/// together, with the document. Whoever holds a value, list or object of it holds the storage through one shared
/// reference, so nothing in it is counted on its own. What a document comes to refer to in another document, the
/// storage keeps alive too.
///
/// Memory is never given back before the whole goes: a value replaced in a document stays until the document does.
/// Like the document, one thread at a time changes it. Always made by `Make`.
class JsonStorage : public std::enable_shared_from_this<JsonStorage> {
public:
    /// `expected` is the number of bytes that the document will likely need; more is taken as it is needed.
    static std::shared_ptr<JsonStorage> Make(size_t expected = 0);

    JsonStorage(const JsonStorage&) = delete;
    JsonStorage& operator=(const JsonStorage&) = delete;
    ~JsonStorage();

    /// `alignment` is a power of two, at most that of `std::max_align_t`.
    void* Allocate(size_t bytes, size_t alignment) {
        const size_t padding = -reinterpret_cast<std::uintptr_t>(_next) & (alignment - 1);
        const auto room = static_cast<size_t>(_end - _next);
        if (padding > room || bytes > room - padding) return AllocateInNewBlock(bytes, alignment);
        char* start = _next + padding;
        _next = start + bytes;
        return start;
    }
    template <class T>
    T* AllocateArray(size_t count) {
        static_assert(std::is_trivially_destructible_v<T>, "Nothing in a document's memory is ever destroyed");
        return static_cast<T*>(Allocate(count * sizeof(T), alignof(T)));
    }

    /// A string node of the text, whose bytes are copied here unless they fit the node.
    JsonNode String(std::string_view text);
    /// The node of the value, for a place in this document: a long string of elsewhere is copied here, and a list or
    /// object of another document keeps that document alive as long as this one.
    JsonNode Adopt(const JsonValue& value);
    /// The value of a node that lies here, which keeps this storage alive where the node refers into it.
    JsonValue Value(const JsonNode& node);
    /// Whether `owner` holds this storage.
    bool IsHeldBy(const std::shared_ptr<const void>& owner) const;

private:
    struct Made {};

public:
    JsonStorage(Made, size_t firstBlock) : _nextBlockSize(firstBlock) {}

private:
    void* AllocateInNewBlock(size_t bytes, size_t alignment);

    struct Block {
        Block* previous;
    };
    /// Enough for a small document built in code, so that it takes no block of its own.
    static constexpr size_t InlineBytes = 256;

    alignas(std::max_align_t) char _inline[InlineBytes];
    char* _next = _inline;
    char* _end = _inline + InlineBytes;
    Block* _last = nullptr;
    size_t _nextBlockSize;
    std::set<std::shared_ptr<const void>, std::owner_less<>> _kept;
};

} // namespace Pelmar::Common
