#pragma once

#include "engine/ar/ArDevice.h"
#include "engine/device/CameraFeed.h"
#include "engine/render/Drawable.h"
#include "engine/scene/Component.h"

namespace Vantel {

/// Makes the `Camera` beside it look through the phone's back camera. While it is enabled the session tracks, and the
/// camera image lies behind all that the camera draws, as the main texture of `material`.
class ArCamera final : public Component, private Drawable {
public:
    static void Describe(Type<ArCamera>& type);

private:
    friend class ArSession;

    void OnEnable() override;
    void OnDisable() override;
    void Collect(DrawList& list) override;
    void Follow(const std::optional<Pose>& pose, float fieldOfView);

    Shared<Material> _material;
    /// Optional. While it is inactive the image is left out, and tracking goes on.
    Handle<SceneObject> _imageSwitch;
    Shared<Mesh> _backdrop;
    std::optional<CameraFeed> _feed;
};

} // namespace Vantel
