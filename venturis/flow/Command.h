#pragma once

#include <string>

#include "engine/animation/Animator.h"
#include "engine/animation/StateBehaviour.h"

namespace Pelmar::Venturis {

/// A piece of the module's flow. The flow has no code of its own: it is one state graph, whose states carry commands
/// and whose transitions test the parameters that those write. Derive from one of the three families below.
class Command : public Vantel::StateBehaviour {
public:
    /// The object that carries the state machine. Throws while none is held.
    Vantel::SceneObject& Root() const { return _animator->Object(); }

protected:
    /// Taken when the state is entered.
    Vantel::Handle<Vantel::Animator> _animator;
};

/// Does one thing, when its state is entered.
class ExecuteCommand : public Command {
public:
    void OnStateEnter(Vantel::Animator& animator, const Vantel::StateInfo& state) final;
    void OnStateExit(Vantel::Animator&, const Vantel::StateInfo&) final { _animator = nullptr; }

protected:
    virtual void Execute() = 0;
};

/// Follows its state from entry to exit, and keeps the state machine afterwards.
class StateCommand : public Command {
public:
    bool Active() const { return _active; }

    void OnStateEnter(Vantel::Animator& animator, const Vantel::StateInfo& state) final;
    void OnStateUpdate(Vantel::Animator& animator, const Vantel::StateInfo& state) final;
    void OnStateExit(Vantel::Animator&, const Vantel::StateInfo&) final { Leave(); }
    void OnDestroy() final { Leave(); }

protected:
    virtual void OnEnter() = 0;
    virtual void OnUpdate() = 0;
    /// Also runs when the command is destroyed, even if its state was never entered.
    virtual void OnExit() = 0;

private:
    void Leave();

    bool _active = false;
};

/// Writes a condition, on every update, into the bool parameter that is named after the command's class.
class ConditionalCommand : public Command {
public:
    void OnStateEnter(Vantel::Animator& animator, const Vantel::StateInfo& state) final;
    void OnStateUpdate(Vantel::Animator& animator, const Vantel::StateInfo& state) final;
    void OnStateExit(Vantel::Animator& animator, const Vantel::StateInfo& state) final;
    void CheckParameters(const Vantel::StateGraph& graph) const final;

protected:
    virtual void Setup() = 0;
    virtual bool CheckCondition() = 0;
    virtual void Cleanup() = 0;

private:
    std::string ClassName() const;

    std::string _parameterName;
};

} // namespace Pelmar::Venturis
