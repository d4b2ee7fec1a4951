#pragma once

#include <optional>
#include <string>

#include "trainer/player/Sides.h"
#include "trainer/tutorial/TutorialCommand.h"

namespace KavrenTrainer {

/// Shows a text until the player dismisses it.
class ShowPromptCommand final : public TutorialCommandBase {
public:
    explicit ShowPromptCommand(std::string text, bool icon = false) : promptText(std::move(text)), showIcon(icon) {}

private:
    Vantel::Routine Performing() override;

    std::string promptText;
    bool showIcon;
};

/// Says for a moment whether the player has lately been hit.
class ConditionalPromptCommand final : public TutorialCommandBase {
public:
    ConditionalPromptCommand(std::string pass, std::string fail)
        : passPrompt(std::move(pass)), failPrompt(std::move(fail)) {}

    void Step() override;

private:
    Vantel::Routine Performing() override;

    std::string passPrompt;
    std::string failPrompt;
    std::optional<double> _hideAt;
};

/// Shows how to tilt the phone, until the player does so or has had long enough to try.
class TiltPhoneCommand final : public TutorialCommandBase {
public:
    TiltPhoneCommand(std::string text, SABER_POSITION side) : promptText(std::move(text)), position(side) {}

private:
    Vantel::Routine Performing() override;
    Vantel::Routine Demonstrating();

    std::string promptText;
    SABER_POSITION position;
};

} // namespace KavrenTrainer
