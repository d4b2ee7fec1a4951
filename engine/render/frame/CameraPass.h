#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/device/DrawCall.h"
#include "engine/scene/Handle.h"

namespace Vantel {

class ImageEffect;
class Painter;
class RenderSystem;
class RenderTexture;

/// One rendering of one camera. It draws straight into the target where it can. For smooth edges, image effects or a
/// picture of fewer pixels than the target it draws into a scratch texture, and lays that over the target.
class CameraPass {
public:
    static void Run(Camera& camera);

private:
    explicit CameraPass(Camera& camera);

    void Render();
    void Collect();
    void DrawScene();
    void Deliver(Shared<RenderTexture> picture);
    bool CoversTarget() const;
    /// The share of each side of the target that the camera's own picture takes.
    float Scale() const;
    Shared<RenderTexture> Scratch(bool depth, bool multisampled, float scale = 1) const;

    Camera& _camera;
    RenderSystem& _system;
    Painter& _painter;
    DrawList _list;
    std::vector<Handle<ImageEffect>> _effects;
};

} // namespace Vantel
