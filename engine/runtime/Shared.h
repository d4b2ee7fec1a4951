#pragma once

#include <concepts>
#include <memory>
#include <stdexcept>
#include <typeinfo>

namespace Vantel {

/// Raised by the use of an empty `Handle` or `Shared`.
class EmptyReference : public std::logic_error {
public:
    explicit EmptyReference(const std::type_info& pointerType);
};

/// Shared ownership of something that may be missing, such as an asset. Using an empty one throws.
template <class T>
class Shared {
public:
    Shared() = default;
    Shared(std::nullptr_t) {}
    template <class U>
        requires std::convertible_to<U*, T*>
    Shared(std::shared_ptr<U> target) : _target(std::move(target)) {}
    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Shared(const Shared<U>& other) : _target(other.Pointer()) {}

    T* Get() const { return _target.get(); }
    const std::shared_ptr<T>& Pointer() const { return _target; }

    /// Empty when the target is not a `U`.
    template <class U>
    Shared<U> As() const {
        return std::dynamic_pointer_cast<U>(_target);
    }

    T* operator->() const { return _target ? _target.get() : throw EmptyReference{typeid(T*)}; }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return _target != nullptr; }
    bool operator==(const Shared&) const = default;

private:
    std::shared_ptr<T> _target;
};

template <class T, class... Args>
Shared<T> MakeShared(Args&&... args) {
    return std::make_shared<T>(std::forward<Args>(args)...);
}

} // namespace Vantel
