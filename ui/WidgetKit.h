#pragma once

#include "core/HostCopy.h"
#include "engine/canvas/pointer/PointerHandlers.h"
#include "engine/scene/Handle.h"

namespace Pelmar {

enum class SFX : int;

namespace UI {
class PelmarButton;
}

namespace Common {

/// What the widgets that both framework copies share need of the one that they belong to.
template <class Copy>
struct WidgetKit;

template <>
struct WidgetKit<HostCopy> {
    using Button = UI::PelmarButton;
    using Sound = SFX;

    /// On every audio service, if there is any.
    static void Play(Sound sound);

    static bool IsToggledOn(const Button& button);

    /// Lets a container have the drags that begin on a button inside it, which would otherwise end there.
    static void ForwardDrags(Button& button, const Vantel::Handle<Vantel::IDragHandler>& container);
    static void StopForwardingDrags(Button& button, const Vantel::Tracked& container);
};

} // namespace Common
} // namespace Pelmar
