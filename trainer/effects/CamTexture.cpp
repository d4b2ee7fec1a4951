/*
 * Starts a feed from the first suitable camera and shows its image as the main texture of the
 * renderer's material.
 */
#include "trainer/effects/CamTexture.h"

#include "engine/device/Device.h"
#include "engine/device/Screen.h"
#include "engine/reflect/Type.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

using namespace Vantel;

namespace KavrenTrainer {

VANTEL_TYPE(CamTexture);

void CamTexture::PlayTexture() {
    Screen::LockPortrait();
    for (const CameraDevice& device : CameraFeed::Devices()) {
        // In the editor a front camera will do, since a computer may have no other.
        if (device.frontFacing && !Device::IsEditor()) continue;
        // Replaces the feed of any earlier call.
        webCamTexture.emplace(device.name);
        GetComponent<MeshRenderer>()->GetMaterial()->SetMainTexture(webCamTexture->Image());
        return webCamTexture->Play();
    }
}

void CamTexture::StopTexture() {
    if (webCamTexture) webCamTexture->Stop();
}

} // namespace KavrenTrainer
