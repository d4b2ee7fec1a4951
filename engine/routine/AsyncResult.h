#pragma once

#include <atomic>
#include <memory>
#include <string>

#include "engine/routine/Wait.h"

namespace Vantel {

/// The outcome of something that the engine does over some frames. Copies share it. Poll it, or await it:
///
///     const Shared<Bundle> bundle = co_await Bundles::LoadFile(path);
template <class T>
class AsyncResult {
public:
    bool Done() const { return _state->done; }
    /// From 0 to 1: what was last reported, and 1 once it is done.
    float Progress() const { return Done() ? 1.0f : _state->progress.load(std::memory_order_relaxed); }

    /// Empty, or false, until it is done and after a failure.
    const T& Value() const { return _state->value; }
    /// Why it failed.
    const std::string& Error() const { return _state->error; }

    /// Any thread may report.
    void Report(float progress) const { _state->progress.store(progress, std::memory_order_relaxed); }
    void Finish(T value) const {
        _state->value = std::move(value);
        _state->error.clear();
        _state->done = true;
    }
    void Fail(std::string error) const {
        _state->value = {};
        _state->error = std::move(error);
        _state->done = true;
    }

    bool await_ready() const { return Done(); }
    void await_suspend(std::coroutine_handle<> frame) const {
        Until{[state = _state] { return state->done; }}.await_suspend(frame);
    }
    T await_resume() const { return Value(); }

private:
    struct State {
        bool done = false;
        T value{};
        std::string error;
        std::atomic<float> progress = 0;
    };

    std::shared_ptr<State> _state = std::make_shared<State>();
};

} // namespace Vantel
