/*
 * Two small components that act once, as they start: one switches its whole object off by
 * platform, the other changes a picture.
 */
#include "trainer/widgets/PlatformWidgets.h"

#include "engine/canvas/Image.h"
#include "engine/reflect/Type.h"
#include "engine/render/Sprite.h"

using namespace Vantel;

namespace KavrenTrainer {

void HideUIForPlatform::Describe(Type<HideUIForPlatform>& type) {
    type.Field("platform", &HideUIForPlatform::platform);
}
VANTEL_TYPE(HideUIForPlatform);

void HideUIForPlatform::OnStart() {
    // The default, Android, settles this on any device; another value has to match the one it runs
    // on.
    if (platform == Platform::Android || platform == Device::GetPlatform()) Object().SetActive(false);
}

void SwapImageForPlatform::Describe(Type<SwapImageForPlatform>& type) {
    type.Field("androidImage", &SwapImageForPlatform::androidImage);
}
VANTEL_TYPE(SwapImageForPlatform);

void SwapImageForPlatform::OnStart() {
    // Needs an Image on the same object, since the handle is used untested.
    GetComponent<Image>()->SetSprite(androidImage);
}

} // namespace KavrenTrainer
