/*
 * Draws textured quads, either at once through the painter or recorded into a command buffer.
 * Quads come from a pool of meshes held in one state per Copy; ClearQuads makes the whole pool
 * available again without freeing it. World-space quads are placed through the main camera at the
 * depth of a given point, while safe blits fill their part of the screen wherever the camera
 * stands.
 */
#include "media/camera/Blitter.h"

#include <array>

#include "core/twins/VenturisCopy.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Transform.h"

using namespace Vantel;

namespace Pelmar::Common {
namespace {

constexpr std::size_t CornerCount = 4;
// The corners run round the square from the origin, and the two triangles share the diagonal from
// corner 0 to corner 2.
const std::array<Vec3, CornerCount> Corners{Vec3{0, 0, 0}, Vec3{0, 1, 0}, Vec3{1, 1, 0}, Vec3{1, 0, 0}};
constexpr std::array<std::uint32_t, 6> Indices{0, 1, 2, 2, 3, 0};

} // namespace

template <class Copy>
struct Blitter<Copy>::State : Subsystem {
    static State& Get() { return Engine::Get<State>(); }

    std::vector<Mesh> quads;
    // How many of the quads are handed out; those from this index on are free.
    std::size_t quadCount = 0;
    /// The last safe blit's, which world-space quads have too.
    std::array<Vec3, CornerCount> uv1{Vec3{1}, Vec3{1}, Vec3{1}, Vec3{1}};
    Handle<MeshRenderer> debugObj;
    Handle<Common::MainCameraService<Copy>> mainCameraService;
};

template <class Copy>
Handle<MainCameraService<Copy>> Blitter<Copy>::MainCameraService() {
    auto& service = State::Get().mainCameraService;
    // The handle is kept between calls and looked up again once it is empty, as after the service
    // has been destroyed.
    if (!service) service = Service<Copy>::template Get<Common::MainCameraService<Copy>>();
    return service;
}

template <class Copy>
void Blitter<Copy>::InitBlitter() {
    State::Get().quads.clear();
    State::Get().uv1.fill(Vec3{1});
    ClearQuads();
}

template <class Copy>
auto Blitter<Copy>::GetQuad() -> Mesh {
    State& state = State::Get();
    // Grows the pool only when all its meshes are handed out. After ClearQuads the first mesh is
    // given again and its geometry rewritten, so a quad must have been drawn by then.
    if (state.quadCount == state.quads.size()) state.quads.push_back(MakeShared<Vantel::Mesh>());
    return state.quads.at(state.quadCount++);
}

template <class Copy>
void Blitter<Copy>::ClearQuads() {
    State::Get().quadCount = 0;
}

template <class Copy>
auto Blitter<Copy>::BuildQuad(Vec2 corner, Vec2 size, const auto& place) -> Mesh {
    Mesh quad = GetQuad();
    Geometry geometry = quad->Recycle();
    for (std::size_t i = 0; i < CornerCount; ++i) {
        // With corner (0.25, 0) and size (0.5, 1), corner 2 gives (0.75, 1). The point serves as
        // position and as texture coordinate, so a quad over part of the view shows that same part
        // of the source.
        const Vec2 point = corner + size * Vec2{Corners[i]};
        geometry.vertices.push_back({.position = place(point), .uv = point, .uv1 = State::Get().uv1[i]});
    }
    geometry.indices.assign(Indices.begin(), Indices.end());
    quad->SetGeometry(std::move(geometry));
    return quad;
}

template <class Copy>
auto Blitter<Copy>::GenerateWorldSpaceQuad(Vec2 corner, Vec2 size, Vec3 worldPos) -> Mesh {
    const Camera& camera = *MainCameraService()->Camera();
    // Only the distance along the camera's forward axis counts; where worldPos lies sideways makes
    // no difference.
    const float depth = MainCameraService()->GetTransform().ToLocal(worldPos).z;
    return BuildQuad(corner, size, [&](Vec2 point) {
        // For a point level with the camera or behind it all corners fall together, which leaves a
        // quad without area.
        return depth > 0 ? camera.ViewportToWorld({point, depth}) : Vec3{0};
    });
}

template <class Copy>
void Blitter<Copy>::DoWorldSpaceBlit(const Target& dest, const Source& src, const Material& mat, Vec2 corner, Vec2 size,
                                     Vec3 worldPos) {
    mat->SetMainTexture(src);
    const Mesh quad = GenerateWorldSpaceQuad(corner, size, worldPos);
    const Painter::Scope restore;
    Painter::Get().SetTarget(dest);
    Painter::Get().DrawMesh(*quad, Mat4{1}, *mat, /*part*/ 0, /*pass*/ 0);
}

template <class Copy>
void Blitter<Copy>::AddWorldSpaceBlit(CommandBuffer& commandBuffer, const Target& dest, const Source& src,
                                      const Material& mat, Vec2 corner, Vec2 size, Vec3 worldPos) {
    mat->SetMainTexture(src);
    const Mesh quad = GenerateWorldSpaceQuad(corner, size, worldPos);
    commandBuffer.SetTarget(dest);
    commandBuffer.DrawMesh(quad, Mat4{1}, mat);
}

template <class Copy>
void Blitter<Copy>::AddSafeBlit(CommandBuffer& commandBuffer, const Target& dest, const Source& src,
                                const Material& mat, Vec2 corner, Vec2 size, std::span<const Vec3> secondaryUvs) {
    if (secondaryUvs.empty()) secondaryUvs = Corners;
    // Tested before the material and the shared coordinates are touched, so a throw leaves both as
    // they were. Entries after the fourth are ignored.
    if (secondaryUvs.size() < CornerCount) throw std::invalid_argument("A quad needs four secondary coordinates");
    const Camera& camera = *MainCameraService()->Camera();

    mat->SetMainTexture(src);
    // Must come before BuildQuad, which reads these coordinates from the state.
    std::copy_n(secondaryUvs.begin(), CornerCount, State::Get().uv1.begin());
    // Takes view coordinates from 0 to 1 into clip space from -1 to 1: 0.25 becomes -0.5 and 0.75
    // becomes 0.5.
    const Mesh quad = BuildQuad(corner, size, [](Vec2 point) { return Vec3{point * 2.0f - 1.0f, 0}; });
    commandBuffer.SetTarget(dest);
    // The inverse cancels the view and projection that a shader applies, so the corners land where
    // they were put in clip space. It holds the camera as it is now; if the camera moves before
    // the buffer is drawn, the two no longer cancel.
    commandBuffer.DrawMesh(quad, glm::inverse(camera.Projection() * camera.WorldToCamera()), mat);
}

template <class Copy>
void Blitter<Copy>::SafeBlit(const Source& src, const Material& mat, const Rect& srcRect) {
    // Sets no target, so the quad goes to whichever one the painter has at the time.
    mat->SetMainTexture(src);
    DrawQuad(mat, srcRect);
}

template <class Copy>
void Blitter<Copy>::SafeBlit(const Target& dest, const Material& mat, bool clear) {
    SafeBlit(dest, mat, Painter::Whole, clear);
}

template <class Copy>
void Blitter<Copy>::SafeBlit(const Target& dest, const Material& mat, const Rect& rect, bool clear) {
    // The target is not set back afterwards, so later draws through the painter go to dest too.
    Painter::Get().SetTarget(dest);
    if (clear) Painter::Get().Clear(Color::Black);
    DrawQuad(mat, rect);
}

template <class Copy>
void Blitter<Copy>::DrawQuad(const Material& mat, const Rect& rect) {
    Painter::Get().DrawQuad(*mat, rect);
}

template <class Copy>
Vec3 Blitter<Copy>::IntersectPlane(const Camera& camera, Vec2 viewportPos, float intersectZ) {
    const Ray ray = camera.ViewportRay(viewportPos);
    // Solves origin.z + t * direction.z = intersectZ: from z -2 with direction.z 0.5, the plane at
    // 1 is met at t = 6. The ray must not run parallel to the plane, since direction.z is the
    // divisor.
    return ray.At((intersectZ - ray.origin.z) / ray.direction.z);
}

template <class Copy>
void Blitter<Copy>::SetDebugMesh(const Mesh& debugMesh) {
    Handle<MeshRenderer>& renderer = State::Get().debugObj;
    // One object serves all calls; it is made on first use, and again if it has been destroyed
    // since.
    if (!renderer) renderer = SceneObject::Create("Blitter debug mesh")->AddComponent<MeshRenderer>();
    renderer->SetMesh(debugMesh);
}

template class Blitter<HostCopy>;
template class Blitter<Venturis::VenturisCopy>;

} // namespace Pelmar::Common
