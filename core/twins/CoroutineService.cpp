#include "core/twins/CoroutineService.h"

#include "engine/reflect/Type.h"
#include "engine/runtime/Clock.h"

using namespace Vantel;

namespace Pelmar::Venturis {

VANTEL_TYPE(CoroutineService);

void CoroutineService::SetYieldInstruction(std::optional<Wait> instruction) {
    _yieldInstruction = std::move(instruction);
}

void CoroutineService::RunActionSequence(std::vector<Action> actions) {
    StartRoutine(Chaining(std::move(actions)));
}

void CoroutineService::RunActionSequence(std::vector<YieldAction> actions) {
    StartRoutine(Chaining(std::move(actions)));
}

RoutineHandle CoroutineService::RunActionsConcurrently(std::vector<Action> actions) {
    return StartRoutine(Gathering(std::move(actions), {}));
}

void CoroutineService::RunActionsConcurrently(Action onComplete, std::vector<Action> actions) {
    StartRoutine(Gathering(std::move(actions), std::move(onComplete)));
}

void CoroutineService::AnimateValue(std::function<void(float)> updateFunction, Action onComplete, float duration) {
    StartRoutine(Animating(std::move(updateFunction), std::move(onComplete), duration));
}

Routine CoroutineService::Chaining(std::vector<Action> actions) {
    for (const Action& action : actions) {
        if (!action) {
            co_await NextFrame{};
            continue;
        }
        action();
        if (const auto pending = std::exchange(_yieldInstruction, std::nullopt)) co_await *pending;
    }
}

Routine CoroutineService::Chaining(std::vector<YieldAction> actions) {
    for (const YieldAction& action : actions) {
        const std::optional<Wait> instruction = action ? action() : std::nullopt;
        co_await instruction.value_or(NextFrame{});
    }
}

Routine CoroutineService::Gathering(std::vector<Action> actions, Action onComplete) {
    const auto finished = std::make_shared<size_t>(0);
    const Action count = [finished] { ++*finished; };
    for (const Action& action : actions) RunActionSequence({action, count});

    co_await Until{[&] { return *finished == actions.size(); }};
    if (onComplete) onComplete();
}

Routine CoroutineService::Animating(std::function<void(float)> updateFunction, Action onComplete, float duration) {
    updateFunction(0);
    if (duration > 0) {
        for (float value = 0; value < 1;) {
            co_await NextFrame{};
            value = Clamp01(value + Clock::FrameTime() / duration);
            updateFunction(value);
        }
    } else {
        updateFunction(1);
    }
    if (onComplete) onComplete();
}

CoroutineService::Action YieldInstructionExtensions::ToAction(Wait instruction) {
    return [instruction = std::move(instruction)] { CoroutineService::SetYieldInstruction(instruction); };
}

} // namespace Pelmar::Venturis
