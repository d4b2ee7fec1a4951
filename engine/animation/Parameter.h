#pragma once

#include <string>

namespace Vantel {

/// A trigger is a switch that the transition which tests it turns off again.
enum class ParameterKind { Float, Int, Bool, Trigger };

struct Parameter {
    std::string name;
    ParameterKind kind = ParameterKind::Trigger;
    double initial = 0; ///< A double holds a value of any of the kinds exactly.
};

} // namespace Vantel
