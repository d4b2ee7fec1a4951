#pragma once

#include <span>

#include "engine/render/CommandBuffer.h"
#include "media/camera/MainCameraService.h"

namespace Pelmar::Common {

/// Draws textured quads into render textures. A corner and a size are in fractions of the main camera's view.
///
/// The quads come from a pool, and are good until `ClearQuads` lets it be used again: call that once a frame or batch.
template <class Copy>
class Blitter {
public:
    using Target = Vantel::Shared<Vantel::RenderTexture>;
    using Source = Vantel::Shared<Vantel::Texture>;
    using Material = Vantel::Shared<Vantel::Material>;
    using Mesh = Vantel::Shared<Vantel::Mesh>;

    static Vantel::Handle<Common::MainCameraService<Copy>> MainCameraService();

    /// Empties the pool.
    static void InitBlitter();
    static Mesh GetQuad();
    static void ClearQuads();

    /// Faces the camera at the depth of `worldPos`, so that the scene can hide it. Behind the camera it is a point.
    static Mesh GenerateWorldSpaceQuad(Vantel::Vec2 corner, Vantel::Vec2 size, Vantel::Vec3 worldPos);
    static void DoWorldSpaceBlit(const Target& dest, const Source& src, const Material& mat, Vantel::Vec2 corner,
                                 Vantel::Vec2 size, Vantel::Vec3 worldPos);
    static void AddWorldSpaceBlit(Vantel::CommandBuffer& commandBuffer, const Target& dest, const Source& src,
                                  const Material& mat, Vantel::Vec2 corner, Vantel::Vec2 size, Vantel::Vec3 worldPos);
    /// Lands on its rectangle when the main camera draws it. `secondaryUvs` has none, or one for each corner: fewer
    /// throw.
    static void AddSafeBlit(Vantel::CommandBuffer& commandBuffer, const Target& dest, const Source& src,
                            const Material& mat, Vantel::Vec2 corner, Vantel::Vec2 size,
                            std::span<const Vantel::Vec3> secondaryUvs = {});

    /// Draws `src` into the current target.
    static void SafeBlit(const Source& src, const Material& mat, const Vantel::Rect& srcRect = Vantel::Painter::Whole);
    /// Both leave `dest` as the current target.
    static void SafeBlit(const Target& dest, const Material& mat, bool clear);
    static void SafeBlit(const Target& dest, const Material& mat, const Vantel::Rect& rect, bool clear);
    static void DrawQuad(const Material& mat, const Vantel::Rect& rect);

    /// Where the ray through that point meets the plane z = `intersectZ`; not finite when it runs along it.
    static Vantel::Vec3 IntersectPlane(const Vantel::Camera& camera, Vantel::Vec2 viewportPos, float intersectZ);
    /// Shows the mesh in the scene.
    static void SetDebugMesh(const Mesh& debugMesh);

private:
    struct State;

    /// A pooled quad whose corners `place` has put in space.
    static Mesh BuildQuad(Vantel::Vec2 corner, Vantel::Vec2 size, const auto& place);
};

} // namespace Pelmar::Common

namespace Pelmar::Services {

using Blitter = Common::Blitter<HostCopy>;

} // namespace Pelmar::Services
