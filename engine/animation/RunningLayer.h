#pragma once

#include "engine/animation/BoundClip.h"
#include "engine/animation/StateBehaviour.h"
#include "engine/animation/StateGraph.h"

namespace Vantel {

/// One layer of one animator: the state that it is in, and for how long it has been.
class RunningLayer {
public:
    /// `graph` must outlive it.
    RunningLayer(const StateGraph& graph, int index, ReadContext& context);

    /// Null before the first entry.
    const StateGraph::State* Current() const { return _current ? _current->design : nullptr; }

    /// Whether time alone can change nothing any more.
    bool Rests() const { return _rests; }
    bool SharesFieldWith(const RunningLayer& other) const;

    void Advance(float seconds);
    void Pose();

    /// The way into the state to begin in: the first whose own condition holds, or else the first of all. No fade.
    StateGraph::Transition Opening(std::span<const double> values) const;
    /// The transition to take now, if any.
    const StateGraph::Transition* Choose(std::span<const double> values) const;

    void Exit(Animator& animator);
    /// Tells the behaviours, then takes the state's first pose and makes the calls at its start.
    void Enter(const StateGraph::Transition& transition, Animator& animator);
    void Update(Animator& animator);
    /// Tells the behaviours of every state that the animator is being destroyed.
    void End();

private:
    struct BoundState {
        const StateGraph::State* design;
        BoundClip clip;
        std::vector<std::unique_ptr<StateBehaviour>> behaviours;
    };

    const StateGraph::Transition* FirstFromAny(std::span<const double> values) const;
    bool IsDue(const StateGraph::Transition& transition) const;
    bool HasSettled() const;
    double ClipTime(double time) const { return time * _current->design->speed; }
    void Tell(void (StateBehaviour::*callback)(Animator&, const StateInfo&), Animator& animator);

    const StateGraph::Layer* _design;
    int _index;
    std::vector<BoundState> _states;
    BoundState* _current = nullptr;
    double _time = 0;
    double _timeBefore = 0;
    float _fade = 0;
    bool _rests = false;
};

} // namespace Vantel
