#pragma once

#include <array>
#include <cstddef>

#include "engine/math/Color.h"
#include "engine/math/Matrix.h"
#include "engine/math/Vector.h"

namespace Vantel {

class Material;
class Mesh;
class Shader;
class Texture;

/// The lights of one view, in world space. The values given here light a scene that has no light of its own.
struct Lighting {
    static constexpr std::size_t MaxLamps = 3;

    Vec3 toKey{-0.45f, 0.7f, -0.55f};
    Vec3 key{0.85f, 0.83f, 0.8f};
    Vec3 sky{0.3f, 0.38f, 0.5f};
    Vec3 ground{0.08f, 0.09f, 0.14f};

    std::size_t lampCount = 0;
    /// The position, and in w the range.
    std::array<Vec4, MaxLamps> lampPlaces{};
    std::array<Vec3, MaxLamps> lampColors{};
};

/// What all the draws of one view share.
struct Viewpoint {
    Mat4 worldToClip{1};
    Vec3 eye{};
    float time = 0;
    Lighting lights;
    /// Without it, things cover each other in the order of drawing, whatever their shaders say.
    bool useDepth = false;
    /// Lies at the far plane, behind all that is drawn already, and leaves the depth as it is.
    bool behindAll = false;
};

/// One part of a mesh, drawn with one pass of a shader. The indices are valid; nothing here outlives the call.
struct DrawCall {
    const Mesh& shape;
    std::size_t part;
    const Shader& program;
    std::size_t pass;
    /// Gives the values of the shader's properties; it need not be a material of that shader.
    const Material& surface;
    /// None stands for plain white.
    const Texture* mainTexture;
    const Mat4& localToWorld;
    Color tint;
    const Viewpoint& view;
};

} // namespace Vantel
