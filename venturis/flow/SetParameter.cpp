/*
 * Registers the commands' fields, checks their parameter names against the graph and holds the
 * conditional integer write. Each derived Describe names its base first, so the inherited Name and
 * BoolKey are registered along the chain.
 */
#include "venturis/flow/SetParameter.h"

#include "engine/animation/StateGraph.h"
#include "engine/reflect/Type.h"

using namespace Vantel;

namespace Pelmar::Venturis {

void SetParameter::Describe(Type<SetParameter>& type) {
    type.Field("Name", &SetParameter::Name);
}

void SetParameter::CheckParameters(const StateGraph& graph) const {
    graph.RequireParameter(Name, _kind);
}

void SetBoolean::Describe(Type<SetBoolean>& type) {
    type.Base<SetParameter>();
    type.Field("Value", &SetBoolean::Value);
}

void SetFloat::Describe(Type<SetFloat>& type) {
    type.Base<SetParameter>();
    type.Field("Value", &SetFloat::Value);
}

void SetInteger::Describe(Type<SetInteger>& type) {
    type.Base<SetParameter>();
    type.Field("Value", &SetInteger::Value);
}

void SetParameterConditional::Describe(Type<SetParameterConditional>& type) {
    type.Base<SetParameter>();
    type.Field("BoolKey", &SetParameterConditional::BoolKey);
}

void SetParameterConditional::CheckParameters(const StateGraph& graph) const {
    // Covers the written parameter; without this call only BoolKey would be checked.
    SetParameter::CheckParameters(graph);
    graph.RequireParameter(BoolKey, ParameterKind::Bool);
}

void SetIntegerConditional::Describe(Type<SetIntegerConditional>& type) {
    type.Base<SetParameterConditional>();
    type.Field("ValueTrue", &SetIntegerConditional::ValueTrue);
}

void SetIntegerConditional::Set() {
    // The bool is read once, at entry. When it is false nothing is written, and the parameter
    // keeps its earlier value.
    if (_animator->GetBool(BoolKey)) _animator->SetInt(Name, ValueTrue);
}

VANTEL_TYPE(SetBoolean);
VANTEL_TYPE(SetFloat);
VANTEL_TYPE(SetInteger);
// The two trigger commands add no field to Name, so they have no Describe of their own.
VANTEL_TYPE(SetTrigger);
VANTEL_TYPE(ResetTrigger);
VANTEL_TYPE(SetIntegerConditional);

} // namespace Pelmar::Venturis
