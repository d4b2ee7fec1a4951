#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/routine/Routine.h"
#include "engine/routine/Wait.h"
#include "engine/scene/Event.h"
#include "engine/scene/SceneObject.h"

namespace Vantel {

/// A piece of behaviour or data on a scene object. The engine calls, each at most as often as its name suggests:
///
/// - `OnCreate`, the first time that its object is active, after all fields of the whole scene or template are set;
/// - `OnEnable` and `OnDisable`, as it becomes and stops being both enabled and on an active object. What is activated
///   together is first all created, then all enabled, parents before children;
/// - `OnStart`, early in the next frame in which it is enabled, and never if it was destroyed first;
/// - the steps, while it is enabled and started, in the order of enabling. A step that a class leaves alone costs
///   nothing after its first call: the base versions tell the world that this component needs no such call, so an
///   override must not call them;
/// - `OnDestroy`, if it was created, at the end of the frame in which it was destroyed.
///
/// An exception that leaves one of them is reported as a fault and ends only that call. A constructor does nothing
/// but set defaults: the packer constructs components to check them.
class Component : public Tracked {
public:
    static void Describe(Type<Component>& type);

    SceneObject& Object() const { return *_object; }
    Transform& GetTransform() const { return _object->GetTransform(); }
    const std::string& Name() const { return _object->Name(); }

    template <class T>
    Handle<T> GetComponent() const {
        return _object->GetComponent<T>();
    }

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// Between `OnEnable` and `OnDisable`.
    bool IsActiveAndEnabled() const { return _running; }

    /// Takes effect at the end of the frame.
    void Destroy();

    /// Runs the routine's first step at once. It survives the disabling of this component, and ends when the object
    /// is deactivated or the component destroyed. On an inactive object it is refused, with an error in the log.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    /// Calls `action` after that much scaled time, whether or not the object is still active.
    RoutineHandle CallAfter(float seconds, std::function<void()> action);
    void CancelTimedCalls();

protected:
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnFixedStep() { _emptySteps |= StepBit(StepKind::Fixed); }
    virtual void OnStep() { _emptySteps |= StepBit(StepKind::Normal); }
    virtual void OnLateStep() { _emptySteps |= StepBit(StepKind::Late); }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class SceneObject;
    friend class World;

    enum class StepKind : std::uint8_t { Fixed, Normal, Late };
    static constexpr std::size_t StepCount = 3;
    static constexpr std::uint8_t StepBit(StepKind step) {
        return static_cast<std::uint8_t>(1u << static_cast<unsigned>(step));
    }
    static constexpr std::size_t Unlisted = SIZE_MAX;

    void EnsureCreated();
    void SyncRunning();

    SceneObject* _object = nullptr;
    std::vector<RoutineHandle> _routines;
    std::vector<RoutineHandle> _timedCalls;
    std::array<std::size_t, StepCount> _stepIndex{Unlisted, Unlisted, Unlisted}; ///< Its places in the world's lists.
    std::uint8_t _emptySteps = 0; ///< The steps that its class leaves to the base, as found by calling them.
    bool _enabled = true;
    bool _created = false;
    bool _running = false;
    bool _started = false;
    bool _doomed = false;
    bool _destroyed = false;
};

} // namespace Vantel
