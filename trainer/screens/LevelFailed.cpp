/*
 * The screen takes its message from the current theme when it starts, and then offers a restart or
 * an exit.
 */
#include "trainer/screens/LevelFailed.h"

#include "engine/canvas/Text.h"
#include "engine/reflect/Type.h"
#include "engine/runtime/Log.h"
#include "trainer/game/GameManager.h"
#include "trainer/screens/LevelTexts.h"
#include "trainer/theme/ThemeController.h"

using namespace Vantel;

namespace KavrenTrainer {

void LevelFailed::Describe(Type<LevelFailed>& type) {
    type.Field("message", &LevelFailed::message);
    type.Operation("OnRestartLevel", &LevelFailed::OnRestartLevel);
    type.Operation("OnQuit", &LevelFailed::OnQuit);
}
VANTEL_TYPE(LevelFailed);

void LevelFailed::OnStart() {
    message->SetText(FailureMessage(*manager()->theme));
    Log::Info("WindowStarts");
}

void LevelFailed::OnRestartLevel() {
    // The restart is asked of the manager first, and only then does this screen take itself away.
    // OnQuit leaves the screen up.
    manager()->RestartLevel();
    Dismiss(Object());
}

void LevelFailed::OnQuit() {
    manager()->QuitGame();
}

} // namespace KavrenTrainer
