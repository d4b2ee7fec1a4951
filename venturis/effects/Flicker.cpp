/*
 * Turns one progress into one curve value and passes it to a cached list of targets. The list is
 * gathered from the object's tree on enabling and dropped on disabling, and its presence is what
 * lets Render work. OnStep renders the stored progress again, so a changed `_progress` shows by
 * the next step.
 */
#include "venturis/effects/Flicker.h"

#include <algorithm>

#include "engine/math/Math.h"
#include "engine/reflect/Type.h"
#include "engine/runtime/Clock.h"

using namespace Vantel;

namespace Pelmar::Venturis {
namespace {

void CollectBelow(const SceneObject& parent, std::vector<Handle<IFlicker>>& found) {
    for (const auto& child : parent.ChildObjects()) {
        const std::vector<Handle<IFlicker>> own = child->GetComponents<IFlicker>();
        found.insert(found.end(), own.begin(), own.end());
        // `none_of` is true for an empty list, so the walk goes on below an object that has no
        // flicker at all.
        if (std::ranges::none_of(own, &IFlicker::IgnoreChildren)) CollectBelow(*child, found);
    }
}

} // namespace

void Flicker::Describe(Type<Flicker>& type) {
    type.Field("_curve", &Flicker::_curve);
    type.Field("_progress", &Flicker::_progress);
    type.Operation("Render", &Flicker::Render);
    type.Operation("SyncFlickers", &Flicker::SyncFlickers);
}

void Flicker::OnStep() {
    // While enabled, a stored 1.4 is rendered as 1, and Render writes the 1 back.
    Render(Clamp01(_progress));
}

void Flicker::Render(float progress) {
    if (!_flickers) return;
    _progress = progress;
    const float value = _curve.Evaluate(progress);
    // A copy, since an `EventFlicker` may disable this one.
    for (const Handle<IFlicker>& flicker : Flickers{*_flickers}) {
        if (flicker) flicker->Render(value);
    }
}

Routine Flicker::RenderTo(float to) {
    const float duration = _curve.Duration();
    // Taken before the loop, since Render overwrites `_progress` on every pass.
    const float start = _progress;
    for (float time = 0; time < duration; time += Clock::FrameTime()) {
        Render(Lerp(start, to, time));
        co_await NextFrame{};
    }
}

Flicker::Flickers Flicker::FindFlickers() const {
    Flickers found = Object().GetComponents<IFlicker>();
    // GetComponents finds this component too, and Render would call itself without end if it
    // stayed in the list.
    std::erase_if(found, [this](const Handle<IFlicker>& flicker) { return flicker.Get() == this; });
    CollectBelow(Object(), found);
    return found;
}

VANTEL_TYPE(Flicker);

} // namespace Pelmar::Venturis
