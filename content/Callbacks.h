#pragma once

#include <functional>
#include <type_traits>

#include "engine/runtime/Bytes.h"
#include "engine/runtime/Shared.h"

namespace Pelmar::Common {

/// How content of a kind is handed over: bytes by value and an asset shared. Either is empty after a failure.
template <class T>
using Content = std::conditional_t<std::is_same_v<T, Vantel::Bytes>, T, Vantel::Shared<T>>;

/// Receives a result and its error, which is `None` on success.
template <class Copy, class Result>
using Receiver = std::function<void(const Result&, const typename Copy::Error&)>;

/// Hears values from 0 to 1. It may always be empty.
using ProgressCallback = std::function<void(float)>;

/// Is told whether content has to come from the content host. It may always be empty.
using DownloadCallback = std::function<void(bool)>;

/// Calls an optional callback.
template <class Callback, class... Args>
void Notify(const Callback& callback, const Args&... args) {
    if (callback) callback(args...);
}

} // namespace Pelmar::Common
