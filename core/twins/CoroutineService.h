#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "core/twins/Service.h"

namespace Pelmar::Venturis {

/// Hosts routines for code that has no component, and runs chains of plain actions.
///
///     service->RunActionSequence({show, WaitFor{2}, hide});
///
/// An action pauses its chain by leaving a wait in the pending slot. There is one slot for the whole process: what is
/// left there outside any chain pauses the next chain that finishes an action.
class CoroutineService final : public Service {
public:
    using Action = std::function<void()>;
    using YieldAction = std::function<std::optional<Vantel::Wait>()>;

    static void SetYieldInstruction(std::optional<Vantel::Wait> instruction);

    /// An empty element waits a frame.
    void RunActionSequence(std::vector<Action> actions);
    /// Waits for what each element returns, or a frame for nothing. The pending slot plays no part.
    void RunActionSequence(std::vector<YieldAction> actions);

    /// Runs each action in a chain of its own, side by side, and ends when all of them have.
    Vantel::RoutineHandle RunActionsConcurrently(std::vector<Action> actions);
    void RunActionsConcurrently(Action onComplete, std::vector<Action> actions);

    /// Reports 0 at once, then a rising value each frame, and last exactly 1. Without a duration, 1 follows at once.
    void AnimateValue(std::function<void(float)> updateFunction, Action onComplete, float duration);

protected:
    void Setup() override {}
    void Cleanup() override {}

private:
    Vantel::Routine Chaining(std::vector<Action> actions);
    Vantel::Routine Chaining(std::vector<YieldAction> actions);
    Vantel::Routine Gathering(std::vector<Action> actions, Action onComplete);
    Vantel::Routine Animating(std::function<void(float)> updateFunction, Action onComplete, float duration);

    static inline std::optional<Vantel::Wait> _yieldInstruction;
};

/// A delay, as a wait or as an action that pauses its chain.
struct WaitFor {
    explicit WaitFor(float time) : WaitTime(time) {}

    operator Vantel::Wait() const { return Vantel::Seconds{WaitTime}; }
    void operator()() const { CoroutineService::SetYieldInstruction(Vantel::Seconds{WaitTime}); }

    float WaitTime;
};

namespace YieldInstructionExtensions {

/// An action that pauses its chain for `instruction`, each time it is called.
CoroutineService::Action ToAction(Vantel::Wait instruction);

} // namespace YieldInstructionExtensions
} // namespace Pelmar::Venturis
