#include "engine/input/InputState.h"

#include <algorithm>

namespace Vantel {

void InputState::Run(Phase phase) {
    if (phase != Phase::Input) return;
    ForgetLastFrame();
    while (!waiting.empty() && std::visit([this](const auto& report) { return Apply(report); }, waiting.front())) {
        waiting.pop_front();
    }
    if (!touches.empty()) pointer = touches.front().position;
}

void InputState::ForgetLastFrame() {
    std::erase_if(touches, [](const Touch& touch) { return !touch.IsDown(); });
    for (Touch& touch : touches) touch = {touch.finger, TouchPhase::Stationary, touch.position};
    for (auto& [key, state] : keys) state.changed = false;
    typed.clear();
}

bool InputState::Apply(const Touch& report) {
    const auto touch =
        std::find_if(touches.begin(), touches.end(), [&](const Touch& other) { return other.finger == report.finger; });
    if (touch == touches.end()) {
        if (report.phase == TouchPhase::Began && (multiTouch || touches.empty())) touches.push_back(report);
        return true;
    }
    if (touch->phase == TouchPhase::Began || !touch->IsDown()) return false;

    if (!report.IsDown()) {
        touch->phase = report.phase;
    } else if (report.position != touch->position) {
        *touch = {report.finger, TouchPhase::Moved, report.position, touch->delta + report.position - touch->position};
    }
    return true;
}

bool InputState::Apply(const KeyReport& report) {
    KeyState& state = keys[report.key];
    if (state.down == report.down) return true;
    if (state.changed || !typed.empty()) return false;
    state = {.down = report.down, .changed = true};
    return true;
}

bool InputState::Apply(const std::string& text) {
    // Text and keys never share a frame, so that a reader need not ask which came first.
    if (std::any_of(keys.begin(), keys.end(), [](const auto& entry) { return entry.second.changed; })) return false;
    if (keyboardOpen) typed += text;
    return true;
}

} // namespace Vantel
