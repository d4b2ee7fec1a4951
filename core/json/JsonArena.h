#pragma once

#include <memory>
#include <memory_resource>

namespace Pelmar::Common {

/// Allocates the objects of one parse side by side, instead of thousands of small blocks. Every object holds a copy of
/// the allocator, so the memory goes with the last of them.
template <class T>
struct JsonArena {
    using value_type = T;

    explicit JsonArena(size_t firstBlockSize)
        : memory(std::make_shared<std::pmr::monotonic_buffer_resource>(firstBlockSize)) {}
    template <class U>
    JsonArena(const JsonArena<U>& other) : memory(other.memory) {}

    T* allocate(size_t count) { return static_cast<T*>(memory->allocate(count * sizeof(T), alignof(T))); }
    void deallocate(T*, size_t) {}
    bool operator==(const JsonArena&) const = default;

    std::shared_ptr<std::pmr::memory_resource> memory;
};

} // namespace Pelmar::Common
