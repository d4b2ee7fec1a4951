#pragma once

#include <optional>

#include "engine/device/CameraFeed.h"
#include "engine/scene/Component.h"

namespace KavrenTrainer {

/// Shows the live image of the phone's back camera on the renderer beside it.
class CamTexture final : public Vantel::Component {
public:
    /// Without such a camera the renderer keeps the texture that it has.
    void PlayTexture();
    void StopTexture();

private:
    std::optional<Vantel::CameraFeed> webCamTexture;
};

} // namespace KavrenTrainer
