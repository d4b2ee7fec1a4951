#pragma once

#include <optional>

#include "engine/animation/Animated.h"
#include "engine/animation/Parameter.h"

namespace Vantel {

class AnimationClip;
class RunningLayer;
class StateGraph;

/// Runs a `StateGraph` on its object. Each layer takes at most one transition a frame; where layers drive the same
/// field, the later one wins. A state whose clip is over leaves its fields alone, and no state resets what another set.
///
/// Parameters read back at once, also while the object is inactive, and keep their values through that. States do not:
/// once it is enabled again, each layer leaves the state that it was in and begins afresh.
///
/// A parameter that the graph lacks reads as zero, and writing it does nothing. The first such use is a warning.
class Animator final : public Animated {
public:
    static void Describe(Type<Animator>& type);
    Animator();
    ~Animator() override;

    /// May be empty.
    const Shared<StateGraph>& Graph() const { return _machine.graph; }
    /// In the order in which they are declared.
    std::span<const Parameter> Parameters() const;

    bool GetBool(std::string_view name) const;
    int GetInt(std::string_view name) const;
    float GetFloat(std::string_view name) const;
    void SetBool(std::string_view name, bool value) { Write(name, ParameterKind::Bool, value); }
    void SetInt(std::string_view name, int value) { Write(name, ParameterKind::Int, value); }
    void SetFloat(std::string_view name, float value) { Write(name, ParameterKind::Float, value); }
    /// It stays set until a transition uses it. All layers that can use it in the same frame do.
    void SetTrigger(std::string_view name) { Write(name, ParameterKind::Trigger, 1); }
    void ResetTrigger(std::string_view name) { Write(name, ParameterKind::Trigger, 0); }

    /// -1 when there is no such layer.
    int LayerIndex(std::string_view name) const;
    /// Both are empty before the first frame and for a bad index. A state without tracks or length has no clip.
    std::string_view CurrentState(int layer = 0) const;
    Shared<AnimationClip> CurrentClip(int layer = 0) const;

    void CheckCall(std::string_view operation, const Data& arguments) const override;

private:
    struct Machine {
        Shared<StateGraph> graph;
        std::vector<double> values;
        std::vector<RunningLayer> layers;
        std::vector<bool> overrides; ///< For each layer, whether it drives a field that an earlier one drives too.
    };
    friend struct Codec<Machine>;
    struct Move;

    void OnEnable() override;
    void OnDestroy() override;
    void Advance(float seconds) override;
    void Take(const std::vector<Move>& moves);

    std::optional<std::size_t> Find(std::string_view name, ParameterKind kind) const;
    double Read(std::string_view name, ParameterKind kind) const;
    void Write(std::string_view name, ParameterKind kind, double value);

    // For bindings, which must own the name that they pass.
    template <ParameterKind Kind, class Value>
    void SetByName(const std::string& name, Value value) {
        Write(name, Kind, value);
    }
    template <bool On>
    void SwitchByName(const std::string& name) {
        Write(name, ParameterKind::Trigger, On);
    }

    Machine _machine;
    bool _beginning = true;
    bool _parametersChanged = false;
    mutable std::vector<std::string> _missed;
};

} // namespace Vantel
