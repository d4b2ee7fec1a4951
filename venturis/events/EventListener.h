#pragma once

#include <vector>

#include "venturis/flow/Command.h"

namespace Pelmar::Venturis {

/// While its state runs, turns one id of the bus into writes of the state machine's parameters.
class EventListener final : public StateCommand {
public:
    struct Parameter {
        static void Describe(Vantel::Type<Parameter>& type);

        std::string Name = "Done";
        Vantel::ParameterKind Type = Vantel::ParameterKind::Trigger;
        /// The value, or in braces the name of a parameter to copy. A trigger has none.
        std::string Value;
    };

    static void Describe(Vantel::Type<EventListener>& type);
    void CheckParameters(const Vantel::StateGraph& graph) const override;

    /// Throws for a value that does not parse.
    void OnEvent(const std::string& id);

private:
    void OnEnter() override;
    void OnUpdate() override {}
    void OnExit() override;

    void Respond(const Parameter& response);

    /// Compared as it stands with the normalised id, so write it in lower case.
    std::string _event;
    std::vector<Parameter> _responses;
};

} // namespace Pelmar::Venturis
