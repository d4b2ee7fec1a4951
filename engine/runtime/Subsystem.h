#pragma once

namespace Vantel {

/// The parts of a frame, in order.
enum class Phase {
    Background, ///< Host calls and finished background work; scenes that were asked for appear.
    Input,
    Pointer,
    Start,
    FixedStep, ///< With `Physics`: 50 times a second of scaled time, so not in every frame.
    Physics,
    Step,
    Routines, ///< Timers too.
    Tweens,
    Animation,
    LateStep,
    Audio,
    Layout,
    Draw,
    EndOfFrame,
    Destruction,
    Store,
};

/// The state of one facility, owned by the engine (`Engine::Get`). Within a phase, subsystems run in the order in
/// which they were first used; they are destroyed in the reverse order, after the scenes.
class Subsystem {
public:
    Subsystem() = default;
    virtual ~Subsystem() = default;
    Subsystem(const Subsystem&) = delete;
    Subsystem& operator=(const Subsystem&) = delete;

    virtual void Run(Phase /*phase*/) {}
};

} // namespace Vantel
