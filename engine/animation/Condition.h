#pragma once

#include <span>
#include <vector>

#include "engine/animation/Parameter.h"
#include "engine/reflect/Data.h"

namespace Vantel {

/// A test of a state machine's parameters: `Done`, `!IsOpen`, `Step >= 2`, or several joined by `&&`, which binds
/// first, and `||`. Values are passed in the order in which the parameters are declared.
class Condition {
public:
    /// Always holds, as does the data `true`.
    Condition() = default;
    Condition(const Data& data, std::span<const Parameter> parameters);

    bool Holds(std::span<const double> values) const { return Match(values) != nullptr; }

    /// The triggers by which it holds.
    std::vector<std::size_t> TriggersUsed(std::span<const double> values) const;

private:
    enum class Relation { Equal, Unequal, AtMost, AtLeast, Less, Greater };

    struct Test {
        std::size_t parameter = 0;
        Relation relation = Relation::Unequal;
        double operand = 0;
        bool isTrigger = false;

        bool Holds(double value) const;
    };
    using Alternative = std::vector<Test>;

    static Test ReadTest(std::string_view text, std::span<const Parameter> parameters, const Data& place);
    const Alternative* Match(std::span<const double> values) const;

    std::vector<Alternative> _alternatives{Alternative{}};
};

} // namespace Vantel
