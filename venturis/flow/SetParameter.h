/*
 * Declares a hierarchy in which the base owns the parameter's name and kind, and each concrete
 * class supplies the matching animator call. On entry ExecuteCommand stores the animator and calls
 * Execute, which forwards to Set. The write happens once per entry, so a later write by another
 * command stands until the state is entered again.
 */
#pragma once

#include "venturis/flow/Command.h"

namespace Pelmar::Venturis {

/// The commands that write one parameter when their state is entered.
class SetParameter : public ExecuteCommand {
public:
    static void Describe(Vantel::Type<SetParameter>& type);
    void CheckParameters(const Vantel::StateGraph& graph) const override;

    // Must name a parameter of the kind in `_kind`, which CheckParameters asks of the graph.
    std::string Name = "Parameter";

protected:
    // The kind passed here must fit the setter that Set calls, since the graph is checked against
    // the one and written through the other.
    explicit SetParameter(Vantel::ParameterKind kind) : _kind(kind) {}

    // Called from entry, while `_animator` is held, so the overrides use it without a test.
    virtual void Set() = 0;

private:
    // Final, so a subclass can change what is written only through Set.
    void Execute() final { Set(); }

    Vantel::ParameterKind _kind;
};

class SetBoolean final : public SetParameter {
public:
    static void Describe(Vantel::Type<SetBoolean>& type);
    SetBoolean() : SetParameter(Vantel::ParameterKind::Bool) {}

    bool Value = false;

private:
    void Set() override { _animator->SetBool(Name, Value); }
};

class SetFloat final : public SetParameter {
public:
    static void Describe(Vantel::Type<SetFloat>& type);
    SetFloat() : SetParameter(Vantel::ParameterKind::Float) {}

    float Value = 0;

private:
    void Set() override { _animator->SetFloat(Name, Value); }
};

class SetInteger final : public SetParameter {
public:
    static void Describe(Vantel::Type<SetInteger>& type);
    SetInteger() : SetParameter(Vantel::ParameterKind::Int) {}

    int Value = 0;

private:
    void Set() override { _animator->SetInt(Name, Value); }
};

class SetTrigger final : public SetParameter {
public:
    SetTrigger() : SetParameter(Vantel::ParameterKind::Trigger) {}

private:
    void Set() override { _animator->SetTrigger(Name); }
};

// Checked for the same kind as SetTrigger, so both can name one trigger.
class ResetTrigger final : public SetParameter {
public:
    ResetTrigger() : SetParameter(Vantel::ParameterKind::Trigger) {}

private:
    void Set() override { _animator->ResetTrigger(Name); }
};

/// Writes only while the bool parameter `BoolKey` is true.
class SetParameterConditional : public SetParameter {
public:
    static void Describe(Vantel::Type<SetParameterConditional>& type);
    void CheckParameters(const Vantel::StateGraph& graph) const override;

    // Names a second parameter, which must be a bool; it is read as the condition, while Name is
    // the one written.
    std::string BoolKey;

protected:
    using SetParameter::SetParameter;
};

class SetIntegerConditional final : public SetParameterConditional {
public:
    static void Describe(Vantel::Type<SetIntegerConditional>& type);
    SetIntegerConditional() : SetParameterConditional(Vantel::ParameterKind::Int) {}

    int ValueTrue = 0;

private:
    void Set() override;
};

} // namespace Pelmar::Venturis
