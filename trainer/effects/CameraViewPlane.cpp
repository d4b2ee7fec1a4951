/*
 * Measures the camera's view once at the start, builds a quad of that size and starts the camera
 * image on it. The corners are kept, so the quad can be rebuilt with other texture coordinates
 * without measuring again.
 */
#include "trainer/effects/CameraViewPlane.h"

#include "engine/reflect/Type.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/runtime/Log.h"
#include "engine/scene/Transform.h"
#include "trainer/effects/CamTexture.h"

using namespace Vantel;

namespace KavrenTrainer {
namespace {

constexpr float Depth = 10;

} // namespace

VANTEL_TYPE(CameraViewPlane);

void CameraViewPlane::OnStart() {
    // In the camera's own space, since it may already have turned with the phone.
    const Handle<Camera> camera = Camera::Main();
    // The point is the top left of the view, so its x is negative in camera space. Dropping the
    // signs turns, say, {-4, 7, 10} into {4, 7, 10}, from which the other corners are mirrored.
    const Vec3 topRight = glm::abs(camera->GetTransform().ToLocal(camera->ViewportToWorld({0, 1, Depth})));
    const Vec3 topLeft = topRight * Vec3{-1, 1, 1};
    const Vec3 bottomLeft = topRight * Vec3{-1, -1, 1};
    const Vec3 bottomRight = topRight * Vec3{1, -1, 1};
    // The order must match that of uvs, as the two are paired by index.
    verts = {bottomLeft, topLeft, topRight, bottomRight};
    BuildMesh();
    GetComponent<CamTexture>()->PlayTexture();
}

void CameraViewPlane::OnStep() {
    if (!mesh) BuildMesh();
    GetTransform().SetLocalRotation({});
    GetTransform().SetLocalPosition({0, 0, Depth});
}

void CameraViewPlane::setUVTo270() {
    Log::Info("Rotating the camera image by 270 degrees");
    // Each pair is the default one turned by half, {1, 0} becoming {0, 1}.
    uvs = {{{0, 1}, {1, 1}, {1, 0}, {0, 0}}};
    // An empty mesh is the sign for OnStep to rebuild it.
    mesh = {};
}

void CameraViewPlane::BuildMesh() {
    Geometry quad;
    quad.AddQuad({verts[0], uvs[0]}, {verts[1], uvs[1]}, {verts[2], uvs[2]}, {verts[3], uvs[3]});
    quad.RecalculateNormals();
    mesh = MakeShared<Mesh>(std::move(quad));
    mesh->SetName("New_Plane_Mesh");
    GetComponent<MeshRenderer>()->SetMesh(mesh);
}

} // namespace KavrenTrainer
