/*
 * Runs the layers of a state graph over one shared set of parameter values. Reading the graph
 * fills the values and builds the layers, in the graph's order. On each frame `Advance` moves the
 * layers on, then lets each choose a transition, and `Take` carries out the choices together.
 * Setting a parameter only stores its value and raises a flag, and the next round of choices acts
 * on it. Whenever an earlier layer has written fields, later ones that share fields pose again,
 * which is how the later layer wins.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/RunningLayer.h"
#include "engine/reflect/Type.h"
#include "engine/runtime/Log.h"

namespace Vantel {

// A transition that a layer is about to take. They are gathered from all layers before the first
// is carried out, so that every layer chooses from the same values.
struct Animator::Move {
    RunningLayer* layer;
    StateGraph::Transition transition;
};

/// Looks up the graph's names as the scene is read, so that they mean what was authored, wherever it is moved later.
template <>
struct Codec<Animator::Machine> {
    static void Read(const Data& data, Animator::Machine& machine, ReadContext& context) {
        // Values and layers are appended below, so a second graph would mix with the first.
        if (machine.graph) data.Fail("an animator's graph cannot be replaced");
        machine.graph = ReadAs<Shared<StateGraph>>(data, context);
        if (!machine.graph) return;
        for (const Parameter& parameter : machine.graph->Parameters()) machine.values.push_back(parameter.initial);
        for (int i = 0; i < std::ssize(machine.graph->Layers()); ++i) {
            RunningLayer layer{*machine.graph, i, context};
            // Looks only at the layers before this one: if just layers 0 and 2 of three share a
            // field, `overrides` is false, false, true.
            const auto shares = [&](const RunningLayer& earlier) { return layer.SharesFieldWith(earlier); };
            machine.overrides.push_back(std::any_of(machine.layers.begin(), machine.layers.end(), shares));
            machine.layers.push_back(std::move(layer));
        }
    }
};

void Animator::Describe(Type<Animator>& type) {
    type.Field("graph", &Animator::_machine);
    type.Operation("SetBool", &Animator::SetByName<ParameterKind::Bool, bool>);
    type.Operation("SetInt", &Animator::SetByName<ParameterKind::Int, int>);
    type.Operation("SetFloat", &Animator::SetByName<ParameterKind::Float, float>);
    type.Operation("SetTrigger", &Animator::SwitchByName<true>);
    type.Operation("ResetTrigger", &Animator::SwitchByName<false>);
}
VANTEL_TYPE(Animator);

Animator::Animator() = default;
Animator::~Animator() = default;

std::span<const Parameter> Animator::Parameters() const {
    return Graph() ? Graph()->Parameters() : std::span<const Parameter>{};
}

bool Animator::GetBool(std::string_view name) const {
    return Read(name, ParameterKind::Bool) != 0;
}

int Animator::GetInt(std::string_view name) const {
    return static_cast<int>(Read(name, ParameterKind::Int));
}

float Animator::GetFloat(std::string_view name) const {
    return static_cast<float>(Read(name, ParameterKind::Float));
}

// Goes by the layers that were built, so without a graph the loop does not run and `Graph()` is
// not dereferenced.
int Animator::LayerIndex(std::string_view name) const {
    for (int i = 0; i < std::ssize(_machine.layers); ++i) {
        if (Graph()->Layers()[i].name == name) return i;
    }
    return -1;
}

std::string_view Animator::CurrentState(int layer) const {
    if (layer < 0 || layer >= std::ssize(_machine.layers)) return {};
    const StateGraph::State* state = _machine.layers[layer].Current();
    return state ? state->name : std::string_view{};
}

Shared<AnimationClip> Animator::CurrentClip(int layer) const {
    // Also covers a bad index and a layer that is in no state yet, so `Current()` can be
    // dereferenced below.
    if (CurrentState(layer).empty()) return {};
    const Shared<AnimationClip>& clip = _machine.layers[layer].Current()->clip;
    return clip->Length() > 0 || !clip->Tracks().empty() ? clip : nullptr;
}

void Animator::CheckCall(std::string_view operation, const Data& arguments) const {
    // Cuts the verb off to get the kind: "SetInt" leaves "Int" and "ResetTrigger" leaves
    // "Trigger". Operations that leave no kind are not checked.
    const std::optional kind = ParseEnum<ParameterKind>(operation.substr(operation.starts_with("Reset") ? 5 : 3));
    if (kind && !arguments.Items().empty()) Graph()->RequireParameter(arguments.Items().front().AsText(), *kind);
}

void Animator::OnEnable() {
    Animated::OnEnable();
    _beginning = true;
}

void Animator::OnDestroy() {
    for (RunningLayer& layer : _machine.layers) layer.End();
    _machine.layers.clear(); // While the behaviours can still reach the scene from their destructors.
}

void Animator::Advance(float seconds) {
    std::vector<Move> moves;
    // The first frame after enabling only enters the opening states: `seconds` goes unused, and a
    // raised `_parametersChanged` waits for the next frame.
    if (std::exchange(_beginning, false)) {
        for (RunningLayer& layer : _machine.layers) moves.push_back({&layer, layer.Opening(_machine.values)});
        return Take(moves);
    }

    bool anyMoved = false;
    for (std::size_t i = 0; i < _machine.layers.size(); ++i) {
        RunningLayer& layer = _machine.layers[i];
        if (!layer.Rests()) {
            layer.Advance(seconds);
            // Set for any layer that moves, whether or not it shares a field with the later ones.
            anyMoved = true;
        } else if (anyMoved && _machine.overrides[i]) {
            // A resting layer has to write its fields again here, or the value from the earlier
            // layer would stand.
            layer.Pose();
        }
        layer.Update(*this);
    }
    // Comes after the updates, so a parameter changed during them counts in this frame. The
    // exchange stands first so that the flag is cleared even if a layer moved.
    if (!std::exchange(_parametersChanged, false) && !anyMoved) return;

    for (RunningLayer& layer : _machine.layers) {
        if (const auto* transition = layer.Choose(_machine.values)) moves.push_back({&layer, *transition});
    }
    if (!moves.empty()) Take(moves);
}

void Animator::Take(const std::vector<Move>& moves) {
    // Conditions are tested against this copy, so two layers that use the same trigger both still
    // find it set. The triggers are cleared before `Exit` and `Enter`, so one that is set during
    // those calls survives until the next choice.
    const std::vector<double> seen = _machine.values;
    for (const Move& move : moves) {
        for (const std::size_t trigger : move.transition.condition.TriggersUsed(seen)) _machine.values[trigger] = 0;
    }
    // Every state that is left has had its exit before the first new one is entered.
    for (const Move& move : moves) move.layer->Exit(*this);

    auto move = moves.begin();
    for (std::size_t i = 0; i < _machine.layers.size(); ++i) {
        RunningLayer& layer = _machine.layers[i];
        // `moves` is in the order of the layers, so one iterator keeps step with the loop. Once it
        // has left the start, some earlier layer has entered a state and may have written shared
        // fields.
        if (move != moves.end() && move->layer == &layer) {
            layer.Enter((move++)->transition, *this);
        } else if (move != moves.begin() && _machine.overrides[i]) {
            layer.Pose();
        }
    }
}

std::optional<std::size_t> Animator::Find(std::string_view name, ParameterKind kind) const {
    const std::optional index = Graph() ? Graph()->FindParameter(name) : std::nullopt;
    if (index && Parameters()[*index].kind == kind) return index;
    // Remembered by name alone, so a name warns once even if it is asked for as several kinds. A
    // parameter of another kind counts as missing.
    if (std::find(_missed.begin(), _missed.end(), name) == _missed.end()) {
        _missed.emplace_back(name);
        Log::Warning("The animator of [{}] has no {} parameter [{}]", Name(), EnumName(kind), name);
    }
    return std::nullopt;
}

double Animator::Read(std::string_view name, ParameterKind kind) const {
    const std::optional index = Find(name, kind);
    return index ? _machine.values[*index] : 0;
}

void Animator::Write(std::string_view name, ParameterKind kind, double value) {
    const std::optional index = Find(name, kind);
    // Writing the value that is already held raises no flag, so repeating it each frame does not
    // bring on a round of choices.
    if (index && std::exchange(_machine.values[*index], value) != value) _parametersChanged = true;
}

} // namespace Vantel
