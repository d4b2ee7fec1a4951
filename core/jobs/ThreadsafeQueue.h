#pragma once

#include <mutex>
#include <utility>
#include <vector>

namespace Pelmar::Utils {

/// Hands items from any thread to one that takes them all at once.
template <class T>
class ThreadsafeQueue {
public:
    void Enqueue(T item) {
        const std::lock_guard lock(_syncObject);
        _queue.push_back(std::move(item));
    }

    /// Takes everything that is queued, oldest first.
    [[nodiscard]] std::vector<T> Messages() {
        const std::lock_guard lock(_syncObject);
        return std::exchange(_queue, {});
    }

private:
    std::mutex _syncObject;
    std::vector<T> _queue;
};

} // namespace Pelmar::Utils
