#pragma once

#include "venturis/screens/UIController.h"

namespace Pelmar::Venturis {

/// The bar with the back and instructions buttons, whose meanings the flow sets by animating the two modes.
///
/// It answers the back key as that goes down, and a `BackButtonHandler` as it comes up: so one press would go back
/// twice on a screen that had both.
class HeaderUIController final : public UIController {
public:
    enum class BackButtonMode { QuitModule, BackState, CloseOverlay };
    enum class InstructionButtonMode { OpenInstructions, CloseOverlay };

    static void Describe(Vantel::Type<HeaderUIController>& type);

    void BackInteraction();
    void InstructionsInteraction();

private:
    void Setup() override {}
    void OnVisible() override {}
    void Cleanup() override {}
    void OnStep() override;

    Vantel::Event<> _onBack;
    Vantel::Event<> _onQuit;
    Vantel::Event<> _onInstructions;
    Vantel::Event<> _onCloseOverlay;
    BackButtonMode _backButtonMode = BackButtonMode::QuitModule;
    InstructionButtonMode _instructionsMode = InstructionButtonMode::OpenInstructions;
};

} // namespace Pelmar::Venturis
