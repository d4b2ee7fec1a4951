#pragma once

#include <coroutine>
#include <functional>

namespace Vantel {

/// Something that a routine can `co_await`. The kinds below all are one, so a `Wait` can be kept and awaited later.
struct Wait {
    enum class Kind { NextFrame, Seconds, UnscaledSeconds, Until, EndOfFrame };

    Kind kind = Kind::NextFrame;
    float seconds = 0;
    std::function<bool()> condition;

    bool await_ready() const { return kind == Kind::Until && condition(); }
    void await_suspend(std::coroutine_handle<>) const;
    void await_resume() const;
};

struct NextFrame : Wait {};

/// Takes at least one frame.
struct Seconds : Wait {
    explicit Seconds(float duration) : Wait{Kind::Seconds, duration} {}
};

struct UnscaledSeconds : Wait {
    explicit UnscaledSeconds(float duration) : Wait{Kind::UnscaledSeconds, duration} {}
};

/// Tests at once, then once a frame. The test may capture the routine's locals by reference.
struct Until : Wait {
    explicit Until(std::function<bool()> test) : Wait{Kind::Until, 0, std::move(test)} {}
};

/// Goes on after this frame is drawn.
struct EndOfFrame : Wait {
    EndOfFrame() : Wait{Kind::EndOfFrame} {}
};

} // namespace Vantel
