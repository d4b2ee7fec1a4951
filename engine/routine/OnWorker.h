#pragma once

#include <exception>
#include <type_traits>

#include "engine/routine/AsyncResult.h"
#include "engine/runtime/Workers.h"

namespace Vantel {

/// Runs `work` on a thread of its own and hands its result to the main thread as a frame begins. If it throws, or no
/// thread can be started, the result fails with the exception's text. Nobody need wait for it.
template <class Work>
auto OnWorker(Work work) {
    AsyncResult<std::invoke_result_t<Work&>> result;
    try {
        Workers::Start([result, work = std::move(work)]() mutable {
            try {
                Workers::PostToMainThread([result, value = work()]() mutable { result.Finish(std::move(value)); });
            } catch (const std::exception& failure) {
                Workers::PostToMainThread([result, text = std::string{failure.what()}] { result.Fail(text); });
            }
        });
    } catch (const std::exception& failure) {
        result.Fail(failure.what());
    }
    return result;
}

} // namespace Vantel
