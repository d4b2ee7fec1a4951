#pragma once

#include <vector>

#include "engine/runtime/Shared.h"
#include "engine/scene/Handle.h"

namespace Vantel {

class Camera;
class RenderTexture;

/// Implemented by a component that reworks the picture of the camera on its object. The enabled ones form a chain, in
/// the order of the components.
class ImageEffect {
public:
    virtual ~ImageEffect() = default;

    /// Must write all of `destination`, which is empty where it is the screen. Keep neither texture.
    virtual void OnRenderImage(const Shared<RenderTexture>& source, const Shared<RenderTexture>& destination) = 0;
    /// Whether it does no more than that: it runs no game code and draws into no other texture that anyone keeps.
    /// The picture of a camera whose effects are all so is left out where nobody would see it.
    virtual bool OnlyReworksPicture() const { return false; }
    /// Whether it would hand the picture on as it is, for now. The camera then draws as if it were not there.
    virtual bool LeavesPictureAlone() const { return false; }

    /// The enabled ones on the camera's object, in their order.
    static std::vector<Handle<ImageEffect>> ActiveOn(const Camera& camera);
};

} // namespace Vantel
