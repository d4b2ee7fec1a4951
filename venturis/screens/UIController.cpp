/*
 * Drives a screen through its visits: `Setup` on enabling, `OnVisible` once the alpha is near 1,
 * `Cleanup` on disabling.
 */
#include "venturis/screens/UIController.h"

#include <cmath>

using namespace Vantel;

namespace Pelmar::Venturis {
namespace {

constexpr float AlphaTolerance = 0.01f;

} // namespace

void UIController::Check() const {
    if (!GetComponent<CanvasGroup>()) throw std::logic_error("a screen needs a CanvasGroup on its own object");
}

void UIController::OnEnable() {
    Setup();
    // `Setup` may itself disable the screen, and then no wait must start.
    if (IsActiveAndEnabled()) _waitingForAlpha = StartRoutine(WaitForAlpha(1, [this] { OnVisible(); }));
}

void UIController::OnDisable() {
    // Counted up before `Cleanup`, so that callbacks from `DuringVisit` are already dropped while
    // it runs.
    ++_visit;
    _waitingForAlpha.Stop();
    Cleanup();
}

Routine UIController::WaitForAlpha(float target, std::function<void()> callback) {
    co_await NextFrame{};
    co_await Until{[&] { return std::abs(_canvasGroup->Alpha() - target) < AlphaTolerance; }};
    callback();
}

} // namespace Pelmar::Venturis
