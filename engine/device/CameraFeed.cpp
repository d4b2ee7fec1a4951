/*
 * Passes calls to the `CameraSource` back-end, if there is one, and remembers whether this feed
 * started its camera, so that its starts and stops pair up.
 */
#include "engine/device/CameraFeed.h"

#include <utility>

#include "engine/runtime/Engine.h"

namespace Vantel {

std::vector<CameraDevice> CameraFeed::Devices() {
    const CameraSource* source = Engine::Backend<CameraSource>();
    return source ? source->Devices() : std::vector<CameraDevice>{};
}

Shared<Texture> CameraFeed::Image() const {
    CameraSource* source = Engine::Backend<CameraSource>();
    return source ? source->Image(_device) : nullptr;
}

void CameraFeed::Play() {
    if (_playing || !Image()) return;
    // An image was found, so the back-end exists.
    Engine::Backend<CameraSource>()->Start(_device);
    _playing = true;
}

void CameraFeed::Stop() {
    CameraSource* source = Engine::Backend<CameraSource>();
    if (std::exchange(_playing, false) && source) source->Stop(_device);
}

} // namespace Vantel
