/*
 * Maps one bus event to a list of parameter writes. Entering the state registers OnEvent with the
 * bus, and leaving it removes the listener again. Each response is resolved when the event
 * arrives, its text being either copied from another parameter or parsed for the kind it writes.
 */
#include "venturis/events/EventListener.h"

#include "engine/animation/StateGraph.h"
#include "engine/reflect/Type.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Strings.h"
#include "venturis/events/Events.h"
#include "venturis/flow/ValueText.h"

using namespace Vantel;

namespace Pelmar::Venturis {
namespace {

/// The name of the parameter that a value stands for, if it does.
std::optional<std::string> CopiedParameter(std::string_view value) {
    // Both braces must occur somewhere in the text, and all of them are stripped: "{Score}" gives
    // "Score", while "{Score" is left to be parsed as a literal.
    if (!Strings::Contains(value, "{") || !Strings::Contains(value, "}")) return std::nullopt;
    return Strings::ReplaceAll(Strings::ReplaceAll(value, "{", ""), "}", "");
}

template <class T>
T ValueOf(const std::string& text, const Animator& animator, T (Animator::*read)(std::string_view) const,
          std::optional<T> (*parse)(std::string_view)) {
    if (const auto source = CopiedParameter(text)) return (animator.*read)(*source);
    if (const std::optional<T> value = parse(text)) return *value;
    throw std::invalid_argument(fmt::format("[{}] is no value of type {}", text, TypeName(typeid(T))));
}

} // namespace

void EventListener::Parameter::Describe(Vantel::Type<Parameter>& type) {
    type.Field("Name", &Parameter::Name);
    type.Field("Type", &Parameter::Type);
    type.Field("Value", &Parameter::Value);
}

void EventListener::Describe(Type<EventListener>& type) {
    type.Field("_event", &EventListener::_event);
    type.Field("_responses", &EventListener::_responses);
}

void EventListener::CheckParameters(const StateGraph& graph) const {
    for (const Parameter& response : _responses) {
        graph.RequireParameter(response.Name, response.Type);
        // The source needs the response's own kind, since Respond reads it with that kind's
        // getter.
        if (const auto source = CopiedParameter(response.Value)) graph.RequireParameter(*source, response.Type);
    }
}

void EventListener::OnEnter() {
    Events::AddListener(_event, {this, &EventListener::OnEvent});
}

void EventListener::OnExit() {
    // Builds an equal listener, as the bus matches by object and function. This also runs on
    // destruction, when an earlier exit may have left nothing to remove.
    Events::RemoveListener(_event, {this, &EventListener::OnEvent});
}

void EventListener::OnEvent(const std::string& id) {
    if (id != _event) return;
    // Written in order: if one response throws, the writes before it stand and those after it are
    // skipped.
    for (const Parameter& response : _responses) Respond(response);
}

void EventListener::Respond(const Parameter& response) {
    Animator& animator = *_animator;
    const auto& [name, kind, value] = response;
    switch (kind) {
        case ParameterKind::Float:
            return animator.SetFloat(name, ValueOf(value, animator, &Animator::GetFloat, ValueText::ToFloat));
        case ParameterKind::Int:
            return animator.SetInt(name, ValueOf(value, animator, &Animator::GetInt, ValueText::ToInt));
        case ParameterKind::Bool:
            return animator.SetBool(name, ValueOf(value, animator, &Animator::GetBool, ValueText::ToBool));
        case ParameterKind::Trigger: return animator.SetTrigger(name);
    }
    throw std::out_of_range("No parameter value supported for type: " + EnumName(kind));
}

VANTEL_TYPE(EventListener);

} // namespace Pelmar::Venturis
