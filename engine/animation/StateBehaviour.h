#pragma once

#include <string_view>

#include "engine/scene/Handle.h"

namespace Vantel {

class Animator;
class StateGraph;

struct StateInfo {
    std::string_view name; ///< Good for as long as the animator is.
    int layer = 0;
};

/// Code on a state. Each animator makes its own instance for each state, from `{type: Name, field: …}`, and destroys it
/// with itself, without an exit. Give a derived class a `VANTEL_TYPE`.
///
/// Within a frame all of an animator's exits come before its entries, and a state gets its first update in the frame
/// after its entry. An exception ends only the call that it leaves.
class StateBehaviour : public Tracked {
public:
    virtual void OnStateEnter(Animator& /*animator*/, const StateInfo& /*state*/) {}
    virtual void OnStateUpdate(Animator& /*animator*/, const StateInfo& /*state*/) {}
    virtual void OnStateExit(Animator& /*animator*/, const StateInfo& /*state*/) {}
    /// Called as the animator is destroyed, whether or not the state is running. Its parameters can still be read.
    virtual void OnDestroy() {}

    /// Called by the packer alone. A behaviour that names parameters calls `graph.RequireParameter` for each.
    virtual void CheckParameters(const StateGraph& /*graph*/) const {}
};

} // namespace Vantel
