/*
 * Drives a loading screen from three timestamps. Show, Hide and Fail only record when something
 * happened and set starting values; OnStep then works out every opacity from the time passed
 * since, or left until, those moments. Show clears the other two times, so the overlay can be used
 * again after a fade or a failure.
 */
#include "bridge/LoadingOverlay.h"

#include "bridge/NativeIntegration.h"
#include "engine/device/Device.h"
#include "engine/reflect/Type.h"
#include "engine/runtime/Clock.h"

using namespace Vantel;

namespace VantelWrapper {
namespace {
constexpr float FadeSeconds = 0.3f;
constexpr float DegreesPerSecond = 240;

constexpr const char* Offline = "The phone is offline. Connect it to the internet, then try again.";
constexpr const char* Unloadable = "Its content could not be loaded. Check the connection, then try again.";
} // namespace

// The strings are the names under which the fields and operations are registered, so renaming a
// member does not by itself change them.
void LoadingOverlay::Describe(Type<LoadingOverlay>& type) {
    type.Field("_cover", &LoadingOverlay::_cover);
    type.Field("_content", &LoadingOverlay::_content);
    type.Field("_spinner", &LoadingOverlay::_spinner);
    type.Field("_caption", &LoadingOverlay::_caption);
    type.Field("_bar", &LoadingOverlay::_bar);
    type.Field("_track", &LoadingOverlay::_track);
    type.Field("_notice", &LoadingOverlay::_notice);
    type.Field("_reason", &LoadingOverlay::_reason);
    type.Operation("Show", &LoadingOverlay::Show);
    type.Operation("Hide", &LoadingOverlay::Hide);
    type.Operation("SetProgress", &LoadingOverlay::SetProgress);
    type.Operation("Fail", &LoadingOverlay::Fail);
    type.Operation("Close", &LoadingOverlay::Close);
}
VANTEL_TYPE(LoadingOverlay);

void LoadingOverlay::Show(const std::string& caption) {
    _shownAt = Clock::UnscaledNow();
    // A time left from the previous use would make OnStep fade the cover and deactivate the object
    // straight away.
    _fadesAt.reset();
    _failedAt.reset();
    _caption->SetText(caption);
    _content->SetAlpha(0);
    _cover->SetAlpha(1);
    _cover->SetBlocksPointer(true);
    _track->SetAlpha(0);
    _notice->Object().SetActive(false);
    Object().SetActive(true);
}

void LoadingOverlay::Hide() {
    // Marks the start of the cover's fade; the object stays active for FadeSeconds beyond it.
    _fadesAt = Clock::UnscaledNow() + NativeIntegration::TransitionHold;
}

void LoadingOverlay::SetProgress(float share) {
    _track->SetAlpha(1);
    // Moves only the horizontal anchor and keeps the vertical one.
    _bar->SetAnchorMax({std::clamp(share, 0.0f, 1.0f), _bar->AnchorMax().y});
}

void LoadingOverlay::Fail() {
    _failedAt = Clock::UnscaledNow();
    // Chosen once, at the moment of failure; the text does not follow later changes of the
    // connection.
    _reason->SetText(Device::IsOnline() ? Unloadable : Offline);
    _notice->SetAlpha(0);
    _notice->Object().SetActive(true);
}

void LoadingOverlay::Close() {
    NativeIntegration::CloseModule();
}

void LoadingOverlay::OnStep() {
    const double now = Clock::UnscaledNow();
    const auto shown = static_cast<float>(now - _shownAt);
    // Without a Hide this is infinite, so neither the cover nor the content begins to fade.
    const auto left = static_cast<float>(_fadesAt.value_or(INFINITY) - now);
    // Without a failure this is minus infinity, so its negation never wins the minimum below.
    // After one, the negation is zero or less and the content vanishes at once.
    const auto failed = static_cast<float>(now - _failedAt.value_or(INFINITY));
    _spinner->SetLocalEulerAngles({0, 0, -shown * DegreesPerSecond});
    // The notice takes the spinner's place.
    _content->SetAlpha(std::min({shown, left, -failed}) / FadeSeconds);
    // Starts one fade length late: 0 at 0.3 s after the failure, 1 at 0.6 s.
    _notice->SetAlpha(failed / FadeSeconds - 1);
    // Falls below 1 only once the hold is over: 0.15 s past it, left is -0.15 and the opacity 0.5.
    _cover->SetAlpha(1 + left / FadeSeconds);
    _cover->SetBlocksPointer(left > 0);
    if (left <= -FadeSeconds) Object().SetActive(false);
}

} // namespace VantelWrapper
