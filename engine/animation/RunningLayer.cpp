/*
 * Runs one layer of a state graph: its bound clips, its behaviours and the clock of the current
 * state. Advance moves the clock and poses, Choose picks a transition that is ready, and Exit and
 * Enter carry out the change. Enter must come before Advance, Choose or Update, which use the
 * current state unchecked. The graph must outlive the layer, which points into its design.
 */
#include "engine/animation/RunningLayer.h"

#include "engine/reflect/Type.h"
#include "engine/runtime/Fault.h"

namespace Vantel {

RunningLayer::RunningLayer(const StateGraph& graph, int index, ReadContext& context)
    : _design(&graph.Layers().at(index)), _index(index) {
    for (const StateGraph::State& state : _design->states) {
        // States are added in the design's order, so a transition's target is an index here too.
        _states.push_back({&state, {state.clip, context}});
        for (const Data& data : state.behaviours) {
            auto behaviour = ReadAs<std::unique_ptr<StateBehaviour>>(data, context);
            // The bare pointer stays good when the behaviour is moved into the list below, since
            // only its ownership moves.
            Types::CheckLater(context, data, [&graph, made = behaviour.get()] { made->CheckParameters(graph); });
            _states.back().behaviours.push_back(std::move(behaviour));
        }
    }
}

bool RunningLayer::SharesFieldWith(const RunningLayer& other) const {
    for (const BoundState& state : _states) {
        for (const BoundState& theirs : other._states) {
            if (state.clip.SharesFieldWith(theirs.clip)) return true;
        }
    }
    return false;
}

void RunningLayer::Advance(float seconds) {
    _timeBefore = _time;
    _time += seconds;
    _rests = HasSettled();
    Pose();
    // Calls come after the pose, so they find the fields at the new time.
    _current->clip.MakeCalls(ClipTime(_timeBefore), ClipTime(_time));
}

void RunningLayer::Pose() {
    // With no fade the first test fails at once, which also avoids dividing by 0. Halfway through
    // a fade the weight is 0.5.
    const float weight = _time < _fade ? Eased(Ease::InOutSine, static_cast<float>(_time / _fade)) : 1;
    Contain([&] { _current->clip.Pose(ClipTime(_time), weight); });
}

StateGraph::Transition RunningLayer::Opening(std::span<const double> values) const {
    const StateGraph::Transition* first = FirstFromAny(values);
    // Only the target and the condition are carried over, so the transition's own fade and waiting
    // time do not apply to an opening.
    return first ? StateGraph::Transition{first->target, first->condition} : StateGraph::Transition{};
}

const StateGraph::Transition* RunningLayer::Choose(std::span<const double> values) const {
    if (const StateGraph::Transition* first = FirstFromAny(values)) {
        // Only a trigger starts a state over; a condition that merely goes on holding would do so every frame.
        if (&_states[first->target] != _current || !first->condition.TriggersUsed(values).empty()) return first;
    }
    for (const StateGraph::Transition& transition : _current->design->transitions) {
        if (IsDue(transition) && transition.condition.Holds(values)) return &transition;
    }
    return nullptr;
}

void RunningLayer::Exit(Animator& animator) {
    if (_current) Tell(&StateBehaviour::OnStateExit, animator);
}

void RunningLayer::Enter(const StateGraph::Transition& transition, Animator& animator) {
    _current = &_states.at(transition.target);
    _time = _timeBefore = 0;
    _fade = transition.fade;
    _rests = false;
    // Behaviours are told before BeginFade, so whatever they change in the fields becomes part of
    // where the fade starts.
    Tell(&StateBehaviour::OnStateEnter, animator);
    _current->clip.BeginFade();
    Pose();
    // Makes the calls at the very start. The next Advance counts from after 0, so they are not
    // made twice.
    _current->clip.MakeCalls(-1, 0);
}

void RunningLayer::Update(Animator& animator) {
    Tell(&StateBehaviour::OnStateUpdate, animator);
}

const StateGraph::Transition* RunningLayer::FirstFromAny(std::span<const double> values) const {
    for (const StateGraph::Transition& transition : _design->fromAny) {
        if (transition.condition.Holds(values)) return &transition;
    }
    return nullptr;
}

bool RunningLayer::IsDue(const StateGraph::Transition& transition) const {
    if (!transition.afterEnd) return _time >= transition.after;
    const AnimationClip& clip = *_current->design->clip;
    // A loop is due only in the step in which a round ends. With length 1, a step from 0.95 to
    // 1.05 is due and the next, to 1.1, is not.
    if (clip.Loops()) return _current->clip.EndsWithin(ClipTime(_timeBefore), ClipTime(_time));
    // A fade longer than the clip holds the transition back until the fade is done.
    return _time >= _fade && ClipTime(_time) >= clip.Length();
}

// True once time alone can change nothing more: the fade is over, the last pose is reached and no
// transition is still waiting. A loop keeps moving and so never settles.
bool RunningLayer::HasSettled() const {
    const StateGraph::State& state = *_current->design;
    if (state.clip->Loops() || _time < _fade || ClipTime(_time) < state.clip->Length()) return false;
    return std::all_of(state.transitions.begin(), state.transitions.end(),
                       [this](const StateGraph::Transition& transition) { return IsDue(transition); });
}

void RunningLayer::End() {
    // Goes through all states, entered or not, since their behaviours were all made at
    // construction.
    for (const BoundState& state : _states) {
        for (const auto& behaviour : state.behaviours) Contain([&] { behaviour->OnDestroy(); });
    }
}

void RunningLayer::Tell(void (StateBehaviour::*callback)(Animator&, const StateInfo&), Animator& animator) {
    for (const auto& behaviour : _current->behaviours) {
        // Contained one by one, so that a behaviour that throws does not keep the rest from being
        // told.
        Contain([&] { (*behaviour.*callback)(animator, {_current->design->name, _index}); });
    }
}

} // namespace Vantel
