#pragma once

#include "engine/render/ImageEffect.h"
#include "engine/render/Painter.h"
#include "engine/scene/Component.h"

namespace Vantel {
class RawImage;
}

namespace Pelmar::Common {

/// Runs materials over the picture of the camera on its object. Each reads the camera's own picture, and is drawn over
/// what those before it gave. Unless `_initializeRenderTexture` is off, the result goes to a texture of the screen's
/// size, shown on raw images, and not to the screen.
class CameraPostPass : public Vantel::Component, public Vantel::ImageEffect {
public:
    static void Describe(Vantel::Type<CameraPostPass>& type);

    const std::vector<Vantel::Shared<Vantel::Material>>& Materials() const { return _materialsToBlit; }

    void OnRenderImage(const Vantel::Shared<Vantel::RenderTexture>& source,
                       const Vantel::Shared<Vantel::RenderTexture>& destination) override;
    bool LeavesPictureAlone() const override { return _materialsToBlit.empty(); }

protected:
    void AddRawImage(Vantel::Handle<Vantel::RawImage> rawImage);

private:
    void OnCreate() override;
    void OnDestroy() override;
    void SetTarget(const Vantel::Shared<Vantel::RenderTexture>& target) const;

    bool _initializeRenderTexture = true;
    int _pass = Vantel::Painter::AllPasses;
    std::vector<Vantel::Handle<Vantel::RawImage>> _rawImages;
    std::vector<Vantel::Shared<Vantel::Material>> _materialsToBlit;
    Vantel::Handle<Vantel::Camera> _cam;
};

} // namespace Pelmar::Common

class CameraPostProcessHandler final : public Pelmar::Common::CameraPostPass {
public:
    /// Shows the camera's texture on one more image.
    void AssignRenderTextureToRawImage(Vantel::Handle<Vantel::RawImage> rawImage) { AddRawImage(rawImage); }
};
