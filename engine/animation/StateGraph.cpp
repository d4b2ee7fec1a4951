/*
 * Turns the authored form of a state machine into lists of parameters and layers, with the names
 * of target states resolved to indices on the way. Load reads the parameters first, because the
 * conditions in the layers are built against them. Each layer then reads all its states before any
 * transition between them. Input that does not fit fails at the piece of data at fault, and code
 * that needs a parameter later looks up its index by name.
 */
#include "engine/animation/StateGraph.h"

#include <fmt/core.h>

#include "engine/animation/Authoring.h"
#include "engine/reflect/Type.h"

namespace Vantel {
namespace {

// The way the default is written decides the kind: 0 declares an Int but 0.0 a Float, so dropping
// the decimal point changes what RequireParameter will accept.
Parameter ReadParameter(const std::string& name, const Data& value) {
    switch (value.GetKind()) {
        case Data::Kind::Bool: return {name, ParameterKind::Bool, value.AsBool() ? 1.0 : 0.0};
        case Data::Kind::Integer: return {name, ParameterKind::Int, static_cast<double>(ReadAs<int>(value))};
        case Data::Kind::Real: return {name, ParameterKind::Float, ReadAs<float>(value)};
        default: break;
    }
    if (!value.IsText() || value.AsText() != "trigger")
        value.Fail("expected a value such as false, 0 or 0.0, or 'trigger'");
    return {name, ParameterKind::Trigger};
}

Shared<AnimationClip> ReadClip(const std::string& name, const Data& state, ReadContext& context) {
    const Data& clip = MemberOrNull(state, "clip");
    if (clip.IsNull()) return AnimationClip::Within(state, name);
    // Naming a clip rules out describing one in place. ReadState has let tracks, events, length,
    // loop and ease through, and this narrower list turns them down.
    AllowOnly(state, {"when", "next", "fade", "speed", "behaviours", "clip"});
    return ReadAs<Shared<AnimationClip>>(clip, context);
}

StateGraph::State ReadState(const std::string& name, const Data& state, const Data& layer, ReadContext& context) {
    AllowOnly(state,
              {"when", "next", "fade", "speed", "behaviours", "clip", "tracks", "events", "length", "loop", "ease"});
    // The layer's behaviours go to every one of its states, ahead of the state's own.
    std::vector<Data> behaviours = MemberOrNull(layer, "behaviours").Items();
    for (const Data& behaviour : MemberOrNull(state, "behaviours").Items()) behaviours.push_back(behaviour);
    // A fade is looked for on the state, then on the layer, and is 0 otherwise.
    return {.name = name,
            .clip = ReadClip(name, state, context),
            .speed = ReadAmount(state, "speed", 1),
            .fade = ReadAmount(state, "fade", ReadAmount(layer, "fade", 0)),
            .behaviours = std::move(behaviours)};
}

// The transition starts with the fade of its target, which ReadRule may replace. An unknown name
// fails at the place that uses it.
StateGraph::Transition TransitionTo(std::string_view name, const StateGraph::Layer& layer, const Data& place) {
    for (std::size_t i = 0; i < layer.states.size(); ++i) {
        if (layer.states[i].name == name) return {.target = i, .fade = layer.states[i].fade};
    }
    place.Fail(fmt::format("the layer '{}' has no state '{}'", layer.name, name));
}

void ReadRule(const Data& rule, std::span<const Parameter> parameters, StateGraph::Transition& transition) {
    if (!rule.IsMap()) {
        transition.condition = {rule, parameters};
        return;
    }
    AllowOnly(rule, {"when", "after", "fade"});
    const Data* when = rule.Find("when");
    const Data* after = rule.Find("after");
    if (when) transition.condition = {*when, parameters};
    // Without an after, the rule waits for the clip's end only if it has no when either. So {fade:
    // 0.2} waits for the end, {when: ...} has no wait, and {after: 0.5} sets a wait of half a
    // second.
    transition.afterEnd = after ? after->IsText() && after->AsText() == "end" : !when;
    if (!transition.afterEnd) transition.after = ReadAmount(rule, "after", 0);
    transition.fade = ReadAmount(rule, "fade", transition.fade);
}

std::vector<StateGraph::Transition> ReadNext(const Data& next, const StateGraph::Layer& layer,
                                             std::span<const Parameter> parameters) {
    std::vector<StateGraph::Transition> transitions;
    if (next.IsText()) {
        transitions.emplace_back(TransitionTo(next.AsText(), layer, next)).afterEnd = true;
        return transitions;
    }
    for (const auto& [target, rule] : next.Members()) {
        ReadRule(rule, parameters, transitions.emplace_back(TransitionTo(target, layer, rule)));
    }
    return transitions;
}

StateGraph::Layer ReadLayer(const std::string& name, const Data& data, std::span<const Parameter> parameters,
                            ReadContext& context) {
    AllowOnly(data, {"states", "behaviours", "fade"});
    const std::vector<Data::Member>& states = data.At("states").Members();
    if (states.empty()) data.Fail("a layer needs a state");

    StateGraph::Layer layer{name};
    for (const auto& state : states) layer.states.push_back(ReadState(state.key, state.value, data, context));
    // This takes a second pass because a state may lead to one written further down, which
    // TransitionTo finds only once the list is complete.
    for (std::size_t i = 0; i < states.size(); ++i) {
        layer.states[i].transitions = ReadNext(MemberOrNull(states[i].value, "next"), layer, parameters);
        // A when on the state itself opens it from any state. These entries keep the order of the
        // states, so of two that hold at once the state written first wins.
        if (const Data* when = states[i].value.Find("when")) {
            layer.fromAny.push_back({.target = i, .condition = {*when, parameters}, .fade = layer.states[i].fade});
        }
    }
    return layer;
}

} // namespace

void StateGraph::Load(AssetContent content, ReadContext& context) {
    AllowOnly(content.fields, {"parameters", "layers"});
    for (const auto& [name, value] : MemberOrNull(content.fields, "parameters").Members()) {
        _parameters.push_back(ReadParameter(name, value));
    }
    for (const auto& [name, layer] : MemberOrNull(content.fields, "layers").Members()) {
        _layers.push_back(ReadLayer(name, layer, _parameters, context));
    }
}

std::optional<std::size_t> StateGraph::FindParameter(std::string_view name) const {
    for (std::size_t i = 0; i < _parameters.size(); ++i) {
        if (_parameters[i].name == name) return i;
    }
    return std::nullopt;
}

std::size_t StateGraph::RequireParameter(std::string_view name, ParameterKind kind) const {
    const std::optional<std::size_t> index = FindParameter(name);
    // A parameter of the right name but the wrong kind is refused just like a missing one.
    if (index && _parameters[*index].kind == kind) return *index;
    throw std::invalid_argument{fmt::format("the state graph has no {} parameter '{}'", EnumName(kind), name)};
}

VANTEL_TYPE(StateGraph);

} // namespace Vantel
