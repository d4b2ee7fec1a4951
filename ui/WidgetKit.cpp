/*
 * Carries out what shared widgets ask of this framework copy: sounds go to the audio services, and
 * a button's drags go to a container through listeners.
 */
#include "ui/WidgetKit.h"

#include "media/audio/AudioService.h"
#include "ui/buttons/PelmarButton.h"

using namespace Vantel;

namespace Pelmar::Common {

void WidgetKit<HostCopy>::Play(Sound sound) {
    using Services::AudioService;
    Services::Service::Invoke<AudioService>([sound](AudioService& audio) { audio.Play(sound); });
}

bool WidgetKit<HostCopy>::IsToggledOn(const Button& button) {
    return button.IsToggled();
}

void WidgetKit<HostCopy>::ForwardDrags(Button& button, const Handle<IDragHandler>& container) {
    // The container's Tracked pointer is the key under which all three listeners are added, and
    // StopForwardingDrags must pass the same one to take them off. Each lambda keeps its own copy
    // of the handle.
    button.AddDragListeners(
        container.As<Tracked>().Get(),
        [container](const PointerEvent& pointer) { container->HandleDragBegin(pointer); },
        [container](const PointerEvent& pointer) { container->HandleDrag(pointer); },
        [container](const PointerEvent& pointer) { container->HandleDragEnd(pointer); });
}

void WidgetKit<HostCopy>::StopForwardingDrags(Button& button, const Tracked& container) {
    button.RemoveDragListeners(&container);
}

} // namespace Pelmar::Common
