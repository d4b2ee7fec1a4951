/*
 * Advances scaled and unscaled time once a frame, then lets fixed steps catch up with scaled time.
 */
#include "engine/runtime/Clock.h"

#include "engine/runtime/Engine.h"
#include "engine/runtime/FrameClock.h"

namespace Vantel {

void FrameClock::Advance(float seconds) {
    ++frame;
    // Written so that NaN, like a negative duration, counts as 0 and cannot spoil the running
    // sums.
    unscaledFrameTime = seconds > 0 ? seconds : 0;
    unscaledNow += unscaledFrameTime;
    frameTime = unscaledFrameTime * scale;
    now += frameTime;
}

bool FrameClock::TakeFixedStep() {
    // With `fixedNow` at 0 and `now` at 0.05, two steps are taken and the rest is left for later
    // frames. The refusal that ends the loop also clears `inFixedStep`.
    inFixedStep = fixedNow + Clock::FixedStep <= now;
    if (inFixedStep) fixedNow += Clock::FixedStep;
    return inFixedStep;
}

namespace Clock {
namespace {

FrameClock& State() {
    return Engine::Get<FrameClock>();
}

} // namespace

double Now() {
    return State().now;
}
float FrameTime() {
    return State().inFixedStep ? FixedStep : State().frameTime;
}
double UnscaledNow() {
    return State().unscaledNow;
}
float UnscaledFrameTime() {
    return State().unscaledFrameTime;
}
std::int64_t Frame() {
    return State().frame;
}
void SetScale(float scale) {
    State().scale = scale > 0 ? scale : 0;
}
float Scale() {
    return State().scale;
}

} // namespace Clock
} // namespace Vantel
