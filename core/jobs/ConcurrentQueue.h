#pragma once

#include <deque>
#include <mutex>
#include <optional>
#include <utility>

namespace Pelmar::Utils {

/// A first-in first-out queue that any thread may fill and take from, an item at a time.
template <class T>
class ConcurrentQueue {
public:
    void Enqueue(T item) {
        const std::lock_guard lock(_mutex);
        _items.push_back(std::move(item));
    }

    std::optional<T> TryDequeue() {
        const std::lock_guard lock(_mutex);
        if (_items.empty()) return std::nullopt;
        std::optional<T> item(std::move(_items.front()));
        _items.pop_front();
        return item;
    }

private:
    std::mutex _mutex;
    std::deque<T> _items;
};

namespace ConcurrentQueueExtensions {

/// Drops the items one by one, so that none is destroyed under the queue's lock.
template <class T>
void Clear(ConcurrentQueue<T>& queue) {
    while (queue.TryDequeue()) {
    }
}

} // namespace ConcurrentQueueExtensions
} // namespace Pelmar::Utils
