/*
 * Slides the panel by tweening a single x, from which both horizontal offsets are set. `show` and
 * `hide` go through `Slide`, which locks the button, replaces the running tween and names the
 * handler for the end; that handler raises the event on which commands wait. `_leaving` is true
 * from `hide` until the panel is out, unless `show` or `release` clears it sooner.
 */
#include "trainer/tutorial/Prompt.h"

#include <functional>
#include <limits>
#include <utility>

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/controls/Button.h"
#include "engine/reflect/Type.h"
#include "engine/runtime/Log.h"
#include "engine/tween/Tween.h"

using namespace Vantel;

namespace KavrenTrainer {
namespace {

constexpr float SlideSeconds = 0.25f;

} // namespace

void Prompt::Describe(Type<Prompt>& type) {
    type.Field("icon1", &Prompt::icon1);
    type.Field("icon2", &Prompt::icon2);
    type.Field("buttonIcon", &Prompt::buttonIcon);
    type.Field("button", &Prompt::button);
    type.Field("promptText", &Prompt::promptText);
    type.Field("rectTransform", &Prompt::rectTransform);
    type.Field("parent", &Prompt::parent);
    type.Field("offsetsDefined", &Prompt::offsetsDefined);
}
VANTEL_TYPE(Prompt);

void Prompt::OnCreate() {
    button->OnClick.Add(this, &Prompt::HandleDismiss);
    if (!offsetsDefined) return;
    // Must be read while the panel is at rest, since slides overwrite these offsets and take their
    // end points from the values kept here.
    offsetMin = rectTransform->OffsetMin();
    offsetMax = rectTransform->OffsetMax();
    offsetDiff = offsetMax - offsetMin;
}

void Prompt::show() {
    _leaving = false;
    parent->Object().SetActive(true);
    parent->SetSiblingIndex(std::numeric_limits<int>::max());
    rectTransform->Object().SetActive(true);
    Slide(offsetMin.x - parent->Width(), offsetMin.x, Ease::OutSine, &Prompt::HandleSlidIn);
}

void Prompt::hide() {
    // Without this, a second call, say from a timer just after the player's dismissal, would put
    // the panel back at its resting place and start the slide again.
    if (std::exchange(_leaving, true)) return;
    Slide(offsetMin.x, offsetMin.x + parent->Width(), Ease::InSine, &Prompt::HandleSlidOut);
}

// Leaves the objects active, so a `hide` has to follow if the panel is to go. Clearing `_leaving`
// is what lets that `hide` work when the panel was stopped on its way out.
void Prompt::release() {
    OnTransitionOutComplete.Clear();
    Tween::Stop(rectTransform->Object());
    _leaving = false;
    Log::Info("RELEASING");
}

void Prompt::setText(std::string text) {
    promptText->SetText(std::move(text));
}

void Prompt::Slide(float from, float to, Ease ease, void (Prompt::*onComplete)()) {
    button->SetInteractable(false);
    Tween::Stop(rectTransform->Object());
    PlaceAt(from);
    Tween::Value(rectTransform->Object(), from, to,
                 {.seconds = SlideSeconds, .ease = ease, .onComplete = WhileAlive(std::bind_front(onComplete, this))},
                 WhileAlive([this](float x) { PlaceAt(x); }));
}

void Prompt::PlaceAt(float x) {
    // Both sides shift by the same amount, which keeps the width. With resting offsets of 20 and
    // -20, the difference is -40; a parent 1000 wide starts the slide in at x = -980, with the
    // right side at -1020.
    rectTransform->SetOffsets({x, offsetMin.y}, {offsetDiff.x + x, offsetMax.y});
}

void Prompt::HandleSlidIn() {
    button->SetInteractable(true);
    OnTransitionInComplete.Raise();
}

void Prompt::HandleSlidOut() {
    // The state is settled before the event is raised, because a listener may show the prompt
    // again at once. Switching the objects off afterwards would hide that new prompt.
    _leaving = false;
    rectTransform->Object().SetActive(false);
    parent->Object().SetActive(false);
    OnTransitionOutComplete.Raise();
}

void Prompt::HandleDismiss() {
    // Locked even when the panel stays, so one showing gives one dismissal at most.
    button->SetInteractable(false);
    OnPromptDismissed.Raise();
    if (transitionOutOnDismiss) hide();
}

} // namespace KavrenTrainer
