/*
 * Turns the state callbacks into the hooks of the three command families. The animator is stored
 * before the derived hook runs, so Execute, OnEnter and Setup may use it.
 */
#include "venturis/flow/Command.h"

#include "engine/animation/StateGraph.h"
#include "engine/reflect/Type.h"

using namespace Vantel;

namespace Pelmar::Venturis {

void ExecuteCommand::OnStateEnter(Animator& animator, const StateInfo&) {
    _animator = &animator;
    Execute();
}

void StateCommand::OnStateEnter(Animator& animator, const StateInfo&) {
    _animator = &animator;
    _active = true;
    OnEnter();
}

void StateCommand::OnStateUpdate(Animator&, const StateInfo&) {
    if (_active && _animator) OnUpdate();
}

void StateCommand::Leave() {
    // Comes first, so Active() is still true inside OnExit when a running state is left.
    OnExit();
    _active = false;
}

void ConditionalCommand::OnStateEnter(Animator& animator, const StateInfo&) {
    _parameterName = ClassName();
    _animator = &animator;
    Setup();
}

void ConditionalCommand::OnStateUpdate(Animator&, const StateInfo&) {
    if (_animator) _animator->SetBool(_parameterName, CheckCondition());
}

void ConditionalCommand::OnStateExit(Animator&, const StateInfo&) {
    // Runs before the animator is dropped, so Cleanup may still use it.
    Cleanup();
    _animator = nullptr;
}

void ConditionalCommand::CheckParameters(const StateGraph& graph) const {
    // Asks ClassName, because `_parameterName` is filled only on entry.
    graph.RequireParameter(ClassName(), ParameterKind::Bool);
}

std::string ConditionalCommand::ClassName() const {
    // `typeid(*this)` gives the derived class. "Pelmar::Venturis::AreServicesReady" is cut to
    // "AreServicesReady"; without a separator, npos + 1 wraps to 0 and the whole name stays.
    const std::string name = TypeName(typeid(*this));
    return name.substr(name.find_last_of(".:") + 1);
}

} // namespace Pelmar::Venturis
