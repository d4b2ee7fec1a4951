#pragma once

#include <concepts>
#include <functional>
#include <optional>

#include "engine/routine/Routine.h"
#include "engine/routine/Wait.h"

namespace Pelmar::Common {

/// One piece of queued work: an action to call, a routine to run to its end, or something to wait for.
struct Job {
    template <std::invocable Function>
    Job(Function action) : Action(std::move(action)) {}
    Job(Vantel::Routine routine) : Routine(std::move(routine)) {}
    Job(Vantel::Wait wait) : Yielder(std::move(wait)) {}
    /// Waits for a routine that runs elsewhere.
    Job(Vantel::RoutineHandle running) : Job(Vantel::Until{[running] { return !running.IsRunning(); }}) {}

    /// Does the job once. An action or a wait can be done again; a routine is used up.
    Vantel::Routine Perform();

    std::function<void()> Action;
    Vantel::Routine Routine;
    std::optional<Vantel::Wait> Yielder;
};

} // namespace Pelmar::Common
