#pragma once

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
    float Progress() const { return Done() ? 1.0f : 0.0f; }

    /// Empty, or false, until it is done and after a failure.
    const T& Value() const { return _state->value; }
    /// Why it failed.
    const std::string& Error() const { return _state->error; }

    void Finish(T value) const { *_state = {true, std::move(value), {}}; }
    void Fail(std::string error) const { *_state = {true, {}, std::move(error)}; }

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
    };

    std::shared_ptr<State> _state = std::make_shared<State>();
};

} // namespace Vantel
