#pragma once

#include "core/twins/VenturisCopy.h"
#include "ui/WidgetKit.h"

namespace Pelmar::Venturis {

enum class SFXType : int;
class PelmarButton;

} // namespace Pelmar::Venturis

template <>
struct Pelmar::Common::WidgetKit<Pelmar::Venturis::VenturisCopy> {
    using Button = Venturis::PelmarButton;
    using Sound = Venturis::SFXType;

    static void Play(Sound sound);

    static bool IsToggledOn(const Button& button);

    /// This copy's button serves one container at a time: the last to ask.
    static void ForwardDrags(Button& button, const Vantel::Handle<Vantel::IDragHandler>& container);
    static void StopForwardingDrags(Button& button, const Vantel::Tracked& container);
};
