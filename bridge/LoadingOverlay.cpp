#include "bridge/LoadingOverlay.h"

#include "bridge/NativeIntegration.h"
#include "engine/reflect/Type.h"
#include "engine/runtime/Clock.h"

using namespace Vantel;

namespace VantelWrapper {
namespace {
constexpr float FadeSeconds = 0.3f;
constexpr float DegreesPerSecond = 240;
} // namespace

void LoadingOverlay::Describe(Type<LoadingOverlay>& type) {
    type.Field("_cover", &LoadingOverlay::_cover);
    type.Field("_content", &LoadingOverlay::_content);
    type.Field("_spinner", &LoadingOverlay::_spinner);
    type.Field("_caption", &LoadingOverlay::_caption);
    type.Operation("Show", &LoadingOverlay::Show);
    type.Operation("Hide", &LoadingOverlay::Hide);
}
VANTEL_TYPE(LoadingOverlay);

void LoadingOverlay::Show(const std::string& caption) {
    _shownAt = Clock::UnscaledNow();
    _fadesAt.reset();
    _caption->SetText(caption);
    _content->SetAlpha(0);
    _cover->SetAlpha(1);
    _cover->SetBlocksPointer(true);
    Object().SetActive(true);
}

void LoadingOverlay::Hide() {
    _fadesAt = Clock::UnscaledNow() + NativeIntegration::TransitionHold;
}

void LoadingOverlay::OnStep() {
    const double now = Clock::UnscaledNow();
    const auto shown = static_cast<float>(now - _shownAt);
    const auto left = static_cast<float>(_fadesAt.value_or(INFINITY) - now);
    _spinner->SetLocalEulerAngles({0, 0, -shown * DegreesPerSecond});
    _content->SetAlpha(std::min(shown, left) / FadeSeconds);
    _cover->SetAlpha(1 + left / FadeSeconds);
    _cover->SetBlocksPointer(left > 0);
    if (left <= -FadeSeconds) Object().SetActive(false);
}

} // namespace VantelWrapper
