#pragma once

#include "engine/device/Device.h"
#include "engine/runtime/Shared.h"
#include "engine/scene/Component.h"

namespace Vantel {
class Sprite;
}

namespace KavrenTrainer {

/// Hides its object on one platform. What is marked for Android is hidden everywhere, since all builds are for it.
class HideUIForPlatform final : public Vantel::Component {
public:
    static void Describe(Vantel::Type<HideUIForPlatform>& type);

private:
    void OnStart() override;

    Vantel::Platform platform = Vantel::Platform::Android;
};

/// Gives the image beside it its Android picture.
class SwapImageForPlatform final : public Vantel::Component {
public:
    static void Describe(Vantel::Type<SwapImageForPlatform>& type);

private:
    void OnStart() override;

    Vantel::Shared<Vantel::Sprite> androidImage;
};

} // namespace KavrenTrainer
