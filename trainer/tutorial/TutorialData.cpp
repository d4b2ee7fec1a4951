/*
 * Builds the tutorial's script as a flat list of command objects with the theme's texts put into
 * them. `Init` lets a temporary `ScriptWriter` append the steps through its small helpers, then
 * stores the result as the only script, at index 0. The order of steps does not depend on the
 * theme, so a position in the script means the same step after the texts have changed.
 */
#include "trainer/tutorial/TutorialData.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/device/Screen.h"
#include "trainer/droid/DroidIndicators.h"
#include "trainer/player/Sides.h"
#include "trainer/theme/Theme.h"
#include "trainer/theme/ThemeController.h"
#include "trainer/tutorial/CountCommands.h"
#include "trainer/tutorial/DroidCommands.h"
#include "trainer/tutorial/PromptCommands.h"

using namespace Vantel;

namespace KavrenTrainer {
namespace {

using enum THEME_ASSET;
using enum SHOT_POSITION;

/// Writes the script, a lesson at a time. The numbers are the seconds before and after each command.
class ScriptWriter {
public:
    explicit ScriptWriter(const ThemeController& theme) : _theme(theme) {}

    // Callable only on a temporary, since it moves the script out of the writer. The script fires
    // eight shots, two in `TeachGuard` and six in `Test`; as the first two always count as blocks,
    // a player who misses two of the others ends with 6 of 8.
    TutorialData::Script Write() && {
        Add<ResetPersistentDataCommand>();
        Add<ShowPromptCommand>(_theme.GetMessage(TUTORIAL_1_PHONE));
        Add<DroidCenterCommand>();
        Explain(TUTORIAL_1);
        Add<DroidRotateTowardsCommand>();
        TeachGuard(TUTORIAL_2, LEFT);
        TeachGuard(TUTORIAL_3, RIGHT);

        Explain(TUTORIAL_4);
        Announce(LEFT, 1, 0.1f);
        Announce(LEFT, 0.25f, 0.5f);
        Explain(TUTORIAL_5);
        Test(LEFT, 0.75f);
        Test(LEFT, 1);

        Explain(TUTORIAL_6);
        Announce(LEFT, 1, 0.1f);
        Announce(RIGHT, 0.25f, 0.5f);
        Test(LEFT, 0.75f);
        Test(RIGHT, 1);

        TeachFollowing(TUTORIAL_7, -0.5f, LEFT, 0.75f);
        TeachFollowing(TUTORIAL_8, 1.1f, RIGHT, 1.25f);
        // Has to come after the last shot, because it copies the counts as they stand.
        Add<UpdateProgressionCommand>();
        return std::move(_script);
    }

private:
    template <class Command, class... Args>
    void Add(Args... args) {
        _script.push_back(MakeShared<Command>(std::move(args)...));
    }

    void Explain(THEME_ASSET text) { Add<ShowPromptCommand>(_theme.GetMessage(text), true); }

    void Announce(SHOT_POSITION side, float before, float after) {
        Add<DroidIndicatorCommand>(INDICATOR::PATTERN, side, before, after);
    }

    // The verdict follows the shot directly and reads `recentHits`, which the shot has updated by
    // the time it completes.
    void Shoot(SHOT_POSITION side, bool mustBlock, float after) {
        Add<DroidShotCommand>(side, true, mustBlock, 0.5f, after);
        Add<ConditionalPromptCommand>(_theme.GetMessage(TUTORIAL_GENERIC_PASS),
                                      _theme.GetMessage(TUTORIAL_GENERIC_FAIL));
    }

    // The reset must come after the verdict. A missed shot makes `recentHits` 1, the fail text is
    // chosen, and the count returns to 0 for the next test.
    void Test(SHOT_POSITION side, float after) {
        Shoot(side, true, after);
        Add<ResetRecentPersistentDataCommand>();
    }

    // The shot here cannot hit, and no test has come before it in the script, so its verdict is
    // the pass text. That is why no reset follows.
    void TeachGuard(THEME_ASSET text, SHOT_POSITION side) {
        Announce(side, 1, 0.5f);
        Add<TiltPhoneCommand>(_theme.GetMessage(text), GuardFor(side));
        Shoot(side, false, 1);
    }

    void TeachFollowing(THEME_ASSET text, float screenWidths, SHOT_POSITION side, float after) {
        Explain(text);
        // Turned into pixels when the script is written, not when the droid moves. At 1000 pixels,
        // -0.5 gives -500, the left edge, and 1.1 gives 1100, out of view to the right, so the
        // player has to turn after the droid.
        Add<DroidMoveCommand>(0.5f, screenWidths * Screen::Size().x);
        Add<DroidRotateTowardsCommand>();
        Announce(side, 1.5f, 0.5f);
        Test(side, after);
    }

    const ThemeController& _theme;
    TutorialData::Script _script;
};

} // namespace

void TutorialData::Init(const ThemeController& themeController) {
    // Replaces the whole list. A tutorial under way is not disturbed, since the manager holds its
    // own copy of the script and shares ownership of the commands.
    commands = {ScriptWriter{themeController}.Write()};
}

// The reference is good only until the next `Init`. Before the first one there are no scripts, and
// even index 0 throws.
const TutorialData::Script& TutorialData::GetCommandsForLevel(unsigned index) const {
    if (index >= commands.size()) throw std::out_of_range(fmt::format("No tutorial commands exist at index {}", index));
    return commands[index];
}

} // namespace KavrenTrainer
