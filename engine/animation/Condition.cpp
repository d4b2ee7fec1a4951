/*
 * Turns a condition's text into alternatives, each a list of tests, and checks them against
 * parameter values. Names become indices while reading, so no text is looked at when the condition
 * is tested. Holds and TriggersUsed both go through Match, and so agree on which alternative
 * counts.
 */
#include "engine/animation/Condition.h"

#include <algorithm>
#include <array>

#include <fmt/core.h>

#include "engine/animation/Authoring.h"
#include "engine/runtime/Strings.h"

namespace Vantel {
namespace {

// Split takes a single character, so the separator is first turned into a line break.
std::vector<std::string> SplitAt(std::string_view text, std::string_view separator) {
    return Strings::Split(Strings::ReplaceAll(text, separator, "\n"), '\n');
}

std::size_t IndexOf(std::string_view name, std::span<const Parameter> parameters, const Data& place) {
    name = Strings::Trim(name);
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        if (parameters[i].name == name) return i;
    }
    place.Fail(fmt::format("unknown parameter '{}'", name));
}

bool IsNumber(ParameterKind kind) {
    return kind == ParameterKind::Int || kind == ParameterKind::Float;
}

} // namespace

Condition::Condition(const Data& data, std::span<const Parameter> parameters) {
    // This keeps the default's one empty alternative, which holds because it has no test that
    // could fail.
    if (data.GetKind() == Data::Kind::Bool && data.AsBool()) return;
    if (!data.IsText()) data.Fail("expected a condition");
    // The empty alternative must go, or the condition would hold whatever the text says. `A && B
    // || C` then becomes two alternatives, one with A and B and one with C.
    _alternatives.clear();
    for (const std::string& alternative : SplitAt(Strings::Trim(data.AsText()), "||")) {
        Alternative& tests = _alternatives.emplace_back();
        for (const std::string& test : SplitAt(alternative, "&&")) {
            tests.push_back(ReadTest(Strings::Trim(test), parameters, data));
        }
    }
}

// Only the first alternative that holds is looked at: for `A || B` with both triggers set, A alone
// is returned. When none holds, the list is empty.
std::vector<std::size_t> Condition::TriggersUsed(std::span<const double> values) const {
    std::vector<std::size_t> triggers;
    if (const Alternative* match = Match(values)) {
        for (const Test& test : *match) {
            if (test.isTrigger) triggers.push_back(test.parameter);
        }
    }
    return triggers;
}

Condition::Test Condition::ReadTest(std::string_view text, std::span<const Parameter> parameters, const Data& place) {
    // The longer signs are tried before `<` and `>`. Otherwise `Step >= 2` would be cut at `>`,
    // leaving `= 2` as its operand.
    constexpr std::array<std::string_view, 6> Signs{"==", "!=", "<=", ">=", "<", ">"}; // In the order of `Relation`.
    for (std::size_t sign = 0; sign < Signs.size(); ++sign) {
        const std::size_t at = text.find(Signs[sign]);
        if (at == text.npos) continue;
        const std::size_t index = IndexOf(text.substr(0, at), parameters, place);
        const std::optional<float> operand = ParseNumber(Strings::Trim(text.substr(at + Signs[sign].size())));
        if (!operand || !IsNumber(parameters[index].kind)) place.Fail(fmt::format("'{}' must compare numbers", text));
        return {index, static_cast<Relation>(sign), *operand};
    }

    const bool negated = text.starts_with('!');
    const std::size_t index = IndexOf(text.substr(negated ? 1 : 0), parameters, place);
    const ParameterKind kind = parameters[index].kind;
    if (IsNumber(kind)) place.Fail(fmt::format("'{}' is a number, and needs a comparison", parameters[index].name));
    // A bare name is kept as a comparison with 0: `Done` as unequal, `!Done` as equal. A negated
    // trigger is not marked, since it holds by being off and leaves nothing to use up.
    return {index, negated ? Relation::Equal : Relation::Unequal, 0, kind == ParameterKind::Trigger && !negated};
}

const Condition::Alternative* Condition::Match(std::span<const double> values) const {
    // Tests carry only indices, so `values` must have the order and at least the length of the
    // parameters that the condition was read with.
    const auto holds = [&](const Test& test) { return test.Holds(values[test.parameter]); };
    for (const Alternative& tests : _alternatives) {
        if (std::all_of(tests.begin(), tests.end(), holds)) return &tests;
    }
    return nullptr;
}

bool Condition::Test::Holds(double value) const {
    switch (relation) {
        case Relation::Equal: return value == operand;
        case Relation::Unequal: return value != operand;
        case Relation::AtMost: return value <= operand;
        case Relation::AtLeast: return value >= operand;
        case Relation::Less: return value < operand;
        case Relation::Greater: break;
    }
    return value > operand;
}

} // namespace Vantel
