/*
 * Talks to the player through the one `Prompt` that these commands share. It keeps the icons, text
 * and dismissal flag of its last user, so each command sets them all before `show`. Waits are made
 * before the call that starts the slide, and a command ends only when the panel is out, which
 * leaves it free for the next. What sends it out differs: the button, a timer in `Step`, or the
 * tilt routine itself.
 */
#include "trainer/tutorial/PromptCommands.h"

#include "engine/animation/Ease.h"
#include "engine/device/Device.h"
#include "engine/routine/EventWait.h"
#include "engine/routine/Wait.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/Log.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "trainer/game/GameManager.h"
#include "trainer/player/Player.h"
#include "trainer/tutorial/Prompt.h"
#include "trainer/tutorial/TutorialManager.h"

using namespace Vantel;

namespace KavrenTrainer {
namespace {

// In seconds.
constexpr double VerdictTime = 2;
constexpr double TiltPatience = 10;
constexpr float BeforeDemonstration = 0.5f;
constexpr float DemonstrationTime = 1.5f;
constexpr float DemonstrationRest = 0.2f;

// In degrees.
constexpr float ShownTilt = 45;
// Well under the 45 degrees that the icon shows, so a rough imitation is enough.
constexpr float EnoughTilt = 18;

void Straighten(Transform& icon) {
    // Stopped first, or a tween still running would turn the icon again after the reset.
    Tween::Stop(icon.Object());
    icon.SetLocalRotation({});
}

} // namespace

Routine ShowPromptCommand::Performing() {
    const Handle<Prompt> prompt = _tutorial->prompt;
    prompt->showButtonIcon();
    showIcon ? prompt->showIcon1() : prompt->hideIcon1();
    prompt->hideIcon2();
    prompt->setText(promptText);
    prompt->transitionOutOnDismiss = true;

    const EventWait slidOut{prompt->OnTransitionOutComplete};
    prompt->show();
    co_await slidOut;
}

Routine ConditionalPromptCommand::Performing() {
    const Handle<Prompt> prompt = _tutorial->prompt;
    prompt->hideButtonIcon();
    prompt->hideIcon1();
    prompt->hideIcon2();
    prompt->setText(_tutorial->persistentPlayerData.recentHits <= 0 ? passPrompt : failPrompt);
    prompt->transitionOutOnDismiss = true;

    const EventWait slidOut{prompt->OnTransitionOutComplete};
    prompt->show();
    // Counted from the start of the slide in, so the text rests for about 1.75 of the 2 seconds.
    // The routine itself is waiting for the slide out, which is why `Step` watches the time.
    _hideAt = Clock::Now() + VerdictTime;
    co_await slidOut;
}

void ConditionalPromptCommand::Step() {
    // Empty means that no verdict is waiting to be hidden. It is emptied before `hide`, so the
    // timer fires once per showing.
    if (!_hideAt || Clock::Now() <= *_hideAt) return;
    _hideAt.reset();
    _tutorial->prompt->hide();
}

Routine TiltPhoneCommand::Performing() {
    const Handle<Prompt> prompt = _tutorial->prompt;
    prompt->hideButtonIcon();
    prompt->hideIcon1();
    prompt->showIcon2();
    Straighten(prompt->TiltIcon());
    prompt->setText(promptText);
    // The button must not send the panel away here: this routine hides it, after the tilt or the
    // deadline.
    prompt->transitionOutOnDismiss = false;
    co_await Demonstrating();

    Log::Info("TILT CHECK SETUP");
    const EventWait slidOut{prompt->OnTransitionOutComplete};
    // The demonstration loops and would not end by itself. The icon is straightened only after the
    // slide out, so the player does not see it snap upright.
    Tween::Stop(prompt->TiltIcon().Object());
    prompt->hide();
    co_await slidOut;

    Log::Info("TILT CHECK TEAR DOWN");
    Log::Info("Setting transform");
    Straighten(prompt->TiltIcon());
}

Routine TiltPhoneCommand::Demonstrating() {
    const Handle<Prompt> prompt = _tutorial->prompt;
    // Taken before the slide in, so the patience covers the demonstration too: 0.25 s of slide,
    // 0.5 s of pause and 1.5 s of showing leave about 7.75 s in which a tilt is looked for.
    const double deadline = Clock::Now() + TiltPatience;
    const EventWait slidIn{prompt->OnTransitionInComplete};
    prompt->show();
    co_await slidIn;

    co_await _tutorial->DoDelay(BeforeDemonstration);
    Tween::RotateTo(prompt->TiltIcon(), {.z = position == SABER_POSITION::LEFT ? ShownTilt : -ShownTilt},
                    {.seconds = DemonstrationTime, .delay = DemonstrationRest, .ease = Ease::OutCubic, .loop = true});
    co_await _tutorial->DoDelay(DemonstrationTime);

    // An editor has no phone to tilt.
    if (Device::IsEditor()) co_return;
    const Handle<Player> player = _tutorial->gameManager->player;
    // Passing the deadline ends the wait just as the right tilt does, so a player who cannot
    // manage it is not stuck.
    co_await Until{[&] { return player->GetSaberPosition(EnoughTilt) == position || Clock::Now() > deadline; }};
}

} // namespace KavrenTrainer
