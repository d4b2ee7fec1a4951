/*
 * A button's name is turned into a theme, and the game then moves on to its start state.
 */
#include "trainer/screens/DroidChooser.h"

#include <stdexcept>

#include "engine/reflect/Type.h"
#include "trainer/game/AnalyticsController.h"
#include "trainer/game/GameManager.h"
#include "trainer/game/MenuStates.h"
#include "trainer/theme/Theme.h"
#include "trainer/theme/ThemeController.h"

using namespace Vantel;

namespace KavrenTrainer {

void DroidChooser::Describe(Type<DroidChooser>& type) {
    type.Field("parentObject", &DroidChooser::parentObject);
    type.Operation("OnDroidChoice", &DroidChooser::OnDroidChoice);
}
VANTEL_TYPE(DroidChooser);

void DroidChooser::OnDroidChoice(const std::string& buttonName) {
    // Checked before anything changes, so an unknown name leaves the theme, the state and the
    // screen as they were.
    if (buttonName != "light" && buttonName != "dark") {
        throw std::invalid_argument("Unrecognized Droid Chooser button " + buttonName);
    }
    manager()->theme->SetTheme(buttonName == "light" ? THEME::KAVREN : THEME::DRAVIK);
    AnalyticsController::logThemeSelectEvent();
    manager()->SetState<StartState>();
    // The object taken away is the one set in parentObject, which need not be this component's
    // own.
    Dismiss(*parentObject);
}

} // namespace KavrenTrainer
