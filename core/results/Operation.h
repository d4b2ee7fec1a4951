#pragma once

#include <functional>
#include <string_view>
#include <type_traits>
#include <utility>

#include "core/results/Error.h"

namespace Pelmar::Common {

/// The outcome of an asynchronous operation: an object or an error. It is a plain value, with no callback or wait.
///
/// Where `T` can be empty (a `Handle` or a `Shared`), an empty object without an error is an `InvalidState` failure.
template <class Copy, class T = void>
class Operation {
    using ErrorValue = typename Copy::Error;

public:
    /// Unresolved, which counts as failed.
    Operation() = default;
    Operation(typename Copy::ErrorType errorType, std::string_view errorInfo) {
        Resolve(T{}, ErrorValue(errorType, errorInfo));
    }
    explicit Operation(T obj, ErrorValue error = {}) { Resolve(std::move(obj), std::move(error)); }

    void Resolve(T obj, ErrorValue error = {}) {
        _obj = std::move(obj);
        _error = std::move(error);
        if (IsObjectMissing() && !_error.WasThrown()) _error.MarkObjectMissing();
        _resolved = true;
    }
    void Resolve(const Operation& other) { Resolve(other._obj, other._error); }

    bool Resolved() const { return _resolved; }
    bool Success() const { return _resolved && !IsObjectMissing() && !_error.WasThrown(); }
    bool Failed() const { return !Success(); }

    const T& Obj() const { return _obj; }
    /// Reads `None` until the operation is resolved.
    const ErrorValue& Error() const { return _error; }
    ErrorValue& Error() { return _error; }

private:
    bool IsObjectMissing() const {
        if constexpr (std::is_class_v<T> && std::is_constructible_v<bool, const T&>) return !_obj;
        return false;
    }

    bool _resolved = false;
    T _obj{};
    ErrorValue _error;
};

/// An outcome without an object, written `Operation<>`. It is a success until it is given an error.
template <class Copy>
class Operation<Copy, void> {
    using ErrorValue = typename Copy::Error;

public:
    Operation() = default;
    Operation(typename Copy::ErrorType errorType, std::string_view errorInfo) : _error(errorType, errorInfo) {}

    void Resolve(ErrorValue error) { _error = std::move(error); }
    bool Failed() const { return _error.WasThrown(); }
    const ErrorValue& Error() const { return _error; }

private:
    ErrorValue _error;
};

/// The callback that receives an outcome.
template <class Copy, class T = void>
using Completion = std::function<void(const Operation<Copy, T>&)>;

} // namespace Pelmar::Common

namespace Pelmar::Utils {

template <class T = void>
using Operation = Common::Operation<HostCopy, T>;

} // namespace Pelmar::Utils
