#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <string_view>
#include <utility>

#include "engine/scene/Handle.h"

namespace Vantel {

class Task;

/// A resumable piece of main-thread work: a coroutine that does nothing until it is started on a component, or
/// awaited by another routine.
///
///     Routine Door::Opening(float seconds) {
///         co_await Seconds{seconds};      // Wait.h has the other waits
///         co_await Sliding();             // nested: starts at once, and this goes on in the frame in which it ends
///     }
///
/// An exception passes from a nested routine to its parent; from the outermost it is reported as a fault. A routine
/// that is a member of a component ends with that component even when another runs it, and its parent goes on.
/// Arguments are taken by value, and a capturing lambda is never itself a routine: its captures would not last.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        promise_type() = default;
        template <std::derived_from<Tracked> Self, class... Args>
        promise_type(const Self& object, const Args&...) : self(object.Id()) {}

        Routine get_return_object() { return Routine{Frame::from_promise(*this)}; }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { exception = std::current_exception(); }

        LifeId self; ///< The object whose member this is, if any.
        std::exception_ptr exception;
    };

    /// An empty routine ends at once.
    Routine() = default;
    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, {})) {}
    Routine& operator=(Routine other) noexcept {
        std::swap(_frame, other._frame);
        return *this;
    }
    ~Routine() {
        if (_frame) _frame.destroy();
    }

    explicit operator bool() const { return static_cast<bool>(_frame); }

    struct Nesting {
        Routine& nested;
        bool await_ready() const { return !nested; }
        void await_suspend(std::coroutine_handle<>) const;
        void await_resume() const;
    };
    /// Uses the routine up.
    Nesting operator co_await() { return {*this}; }

private:
    friend class Task;
    using Frame = std::coroutine_handle<promise_type>;

    explicit Routine(Frame frame) : _frame(frame) {}

    Frame _frame;
};

/// Refers to a started routine or timed call. Awaiting it waits until that has ended or is stopped.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<Task> task) : _task(std::move(task)) {}

    bool IsRunning() const;

    /// Stops what it nests too. A routine that stops itself runs on to its next wait.
    void Stop() const;

    bool await_ready() const { return !IsRunning(); }
    void await_suspend(std::coroutine_handle<>) const;
    void await_resume() const {}

private:
    std::weak_ptr<Task> _task;
};

/// How many routines and timed calls are under way.
int RoutineCount();

} // namespace Vantel

/// Refuses a routine that takes a reference or a view: what it refers to may be gone by the second step. The first
/// parameter is let through, since for a member function it is the object itself.
template <class First, class... Rest>
struct std::coroutine_traits<Vantel::Routine, First, Rest...> {
    static_assert(((!std::is_reference_v<Rest> && !std::same_as<Rest, std::string_view>)&&...),
                  "A routine takes its arguments by value");
    using promise_type = Vantel::Routine::promise_type;
};
