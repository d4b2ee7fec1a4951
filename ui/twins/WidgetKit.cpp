/*
 * Supplies the shared widgets with this namespace's sounds, toggle state and drag forwarding.
 * Sounds go through the audio service; drags are passed on by replacing the button's three drag
 * callbacks.
 */
#include "ui/twins/WidgetKit.h"

#include "media/twins/AudioService.h"
#include "ui/twins/PelmarButton.h"

using namespace Vantel;
using namespace Pelmar::Venturis;

using Kit = Pelmar::Common::WidgetKit<VenturisCopy>;

void Kit::Play(Sound sound) {
    Venturis::Service::Invoke<Venturis::AudioService>(
        [sound](Venturis::AudioService& audio) { audio.Play(Audio::SoundEffect, sound); });
}

bool Kit::IsToggledOn(const Button& button) {
    return button.Toggled;
}

void Kit::ForwardDrags(Button& button, const Handle<IDragHandler>& container) {
    const auto relay = [&container](auto handle) {
        // Holds its own copy of the handle and tests it at each event, as the container may be
        // gone by then.
        return [container, handle](const PointerEvent& pointer) {
            if (container) (*container.*handle)(pointer);
        };
    };
    button.OnDragBegin = relay(&IDragHandler::HandleDragBegin);
    button.OnDragging = relay(&IDragHandler::HandleDrag);
    button.OnDragEnd = relay(&IDragHandler::HandleDragEnd);
}

void Kit::StopForwardingDrags(Button& button, const Tracked&) {
    // The container is not looked at: whichever one is being served gets no more drags.
    button.OnDragBegin = button.OnDragging = button.OnDragEnd = [](const PointerEvent&) {};
}
