#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace KavrenTrainer {

/// Dims a button while it is held. `registrationType` says what is dimmed, on its object and below.
class ButtonPress final : public Vantel::Component {
public:
    /// The images' materials, which leaves their own colours alone.
    static constexpr std::string_view registrationTypeDefault = "default";
    /// The images' colours.
    static constexpr std::string_view registrationTypePretheme = "themed";
    /// A level's number and the texts after it, unless they are grey.
    static constexpr std::string_view registrationTypeLevel = "level";

    static void Describe(Vantel::Type<ButtonPress>& type);

private:
    void OnStart() override;
    void Register(void (ButtonPress::*setAlpha)(float));
    void SetMaterialAlpha(float alpha);
    void SetImageAlpha(float alpha);
    void SetLevelNumberAlpha(float alpha);

    std::string registrationType{registrationTypeDefault};
};

} // namespace KavrenTrainer
