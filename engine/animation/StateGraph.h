#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Condition.h"

namespace Vantel {

/// The design of a state machine: its parameters, and layers that are each in one state at a time. An `Animator` runs
/// it. docs/content.md has the form in which it is written.
class StateGraph final : public Asset {
public:
    struct Transition {
        std::size_t target = 0;
        Condition condition;
        float after = 0;       ///< The seconds that must have passed in the state.
        bool afterEnd = false; ///< It waits for the end of the state's clip, or of a round of it.
        float fade = 0;
    };

    struct State {
        std::string name;
        Shared<AnimationClip> clip; ///< Never empty, though it may do nothing.
        float speed = 1;
        float fade = 0; ///< For transitions into it that name none.
        std::vector<Transition> transitions;
        std::vector<Data> behaviours; ///< Each animator makes its own from these.
    };

    struct Layer {
        std::string name;
        std::vector<State> states;       ///< At least one.
        std::vector<Transition> fromAny; ///< Of these only the first that holds counts.
    };

    void Load(AssetContent content, ReadContext& context) override;

    /// In the order in which they are declared.
    const std::vector<Parameter>& Parameters() const { return _parameters; }
    const std::vector<Layer>& Layers() const { return _layers; }

    std::optional<std::size_t> FindParameter(std::string_view name) const;
    /// The parameter's index. Throws when there is none of that name and kind.
    std::size_t RequireParameter(std::string_view name, ParameterKind kind) const;

private:
    std::vector<Parameter> _parameters;
    std::vector<Layer> _layers;
};

} // namespace Vantel
