#pragma once

#include "media/camera/CameraController.h"

namespace Vantel {
class RawImage;
}

namespace Pelmar::Utils {

/// Each time that `BlurCam` has rendered, shows a blurred picture from `ARCamera` on `BlurImage`, at half the screen's
/// size. It needs the `MaterialService`, and a material such as one of the shader "Blur".
class BlurRenderer final : public Vantel::Component {
public:
    static void Describe(Vantel::Type<BlurRenderer>& type);

    Vantel::Handle<Vantel::Camera> ARCamera;
    int BlurAmount = 2; ///< Pairs of passes.
    Vantel::Handle<Services::CameraController> BlurCam;
    Vantel::Handle<Vantel::RawImage> BlurImage;
    Vantel::Shared<Vantel::Material> BlurMat;
    /// Holds the picture before a blur, and the result after it.
    Vantel::Shared<Vantel::RenderTexture> BlurSource;

    /// Both have the form of a camera's hook, and use none of its arguments.
    void PostRender(Vantel::Vec2 corner, Vantel::Vec2 size, bool b);
    void BlurBackground(Vantel::Vec2 corner = {0, 0}, Vantel::Vec2 size = {1, 1}, bool b = false);

private:
    void OnStart() override;

    Vantel::Shared<Vantel::RenderTexture> _blurTarget;
};

} // namespace Pelmar::Utils
