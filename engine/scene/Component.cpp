/*
 * Takes a component through creation, enabling and disabling, and keeps track of the routines it
 * starts. `SetEnabled` and the activation of the object both end in `SyncRunning`, which compares
 * the wanted state with the present one and runs the callback for a change. It keeps a component
 * off until `EnsureCreated` has marked it created. Routines and timed calls share `Start` but have
 * separate lists, so that each kind can be stopped alone.
 */
#include "engine/scene/Component.h"

#include "engine/reflect/Type.h"
#include "engine/routine/Scheduler.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Fault.h"
#include "engine/runtime/Log.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace Vantel {
namespace {

RoutineHandle Start(Routine routine, std::vector<RoutineHandle>& started) {
    // Ended routines are cleared out just when the list would have to grow, which spares a sweep
    // at each start.
    if (started.size() == started.capacity()) {
        std::erase_if(started, [](const RoutineHandle& handle) { return !handle.IsRunning(); });
    }
    const std::shared_ptr<Task> task = Engine::Get<Scheduler>().Add(std::move(routine));
    // Listed before its first step runs, so that a stop from inside that step reaches it too.
    started.emplace_back(task);
    task->Resume();
    return RoutineHandle{task};
}

void StopAll(std::vector<RoutineHandle>& started) {
    // Takes the list away first, so that a routine started during the stopping cannot disturb the
    // loop.
    for (const RoutineHandle& handle : std::exchange(started, {})) handle.Stop();
}

// The action is taken by value: a reference could dangle once the coroutine has suspended.
Routine CallingAfter(float seconds, std::function<void()> action) {
    co_await Seconds{seconds};
    action();
}

} // namespace

void Component::Describe(Type<Component>& type) {
    type.Property("enabled", &Component::Enabled, &Component::SetEnabled);
    type.Operation("SetEnabled", &Component::SetEnabled);
}

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    SyncRunning();
}

void Component::Destroy() {
    if (this == &GetTransform()) throw std::logic_error{"A transform goes only with its object."};
    if (!std::exchange(_doomed, true)) Engine::Get<World>().Doom(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    // Asks for an active object but not for `_enabled`, so a disabled component can start routines
    // too.
    if (_object->ActiveInHierarchy() && !_destroyed) return Start(std::move(routine), _routines);
    Log::Error("A routine cannot start on the inactive object [{}].", Name());
    return {};
}

void Component::StopAllRoutines() {
    StopAll(_routines);
}

RoutineHandle Component::CallAfter(float seconds, std::function<void()> action) {
    return _destroyed ? RoutineHandle{} : Start(CallingAfter(seconds, std::move(action)), _timedCalls);
}

void Component::CancelTimedCalls() {
    StopAll(_timedCalls);
}

void Component::EnsureCreated() {
    if (_created || _destroyed || !_object->ActiveInHierarchy()) return;
    // Set before the callback, so that switching the object from inside `OnCreate` cannot run it
    // twice.
    _created = true;
    Contain([this] { OnCreate(); });
}

// Works from the present state and not from what changed, since any callback may switch things again.
void Component::SyncRunning() {
    const bool shouldRun = _created && _enabled && !_destroyed && _object->ActiveInHierarchy();
    if (shouldRun == _running) return;

    _running = shouldRun;
    _object->Touch();
    if (shouldRun) {
        // Enlists before the callback: if `OnEnable` disables the component, the nested call
        // delists it again. The other order would leave a disabled component enlisted.
        Engine::Get<World>().Enlist(*this);
        Contain([this] { OnEnable(); });
    } else {
        Engine::Get<World>().Delist(*this);
        Contain([this] { OnDisable(); });
    }
}

} // namespace Vantel
