#pragma once

#include <array>

#include "engine/math/Vector.h"
#include "engine/runtime/Shared.h"
#include "engine/scene/Component.h"

namespace Vantel {
class Mesh;
}

namespace KavrenTrainer {

/// The backdrop behind the game: a quad, on a child of the camera, that shows the `CamTexture` beside it. The quad is
/// the size of the view at 10 metres and stands as far again behind its object, so it fills the view at a scale of 2.
class CameraViewPlane final : public Vantel::Component {
public:
    /// For a camera that lies on its other side. It takes effect in the next step.
    void setUVTo270();

private:
    void OnStart() override;
    void OnStep() override;
    void BuildMesh();

    Vantel::Shared<Vantel::Mesh> mesh;
    /// Bottom left, top left, top right and bottom right. The camera's image lies on its side.
    std::array<Vantel::Vec3, 4> verts;
    std::array<Vantel::Vec2, 4> uvs{{{1, 0}, {0, 0}, {0, 1}, {1, 1}}};
};

} // namespace KavrenTrainer
