/*
 * Puts a mesh into the draw lists in whose views it is shown, at its object's transform, and
 * remembers the last frame in which a view contained its bounds. Collect doesn't depend on that
 * memory.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/reflect/Type.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Transform.h"

namespace Vantel {

void MeshRenderer::Describe(Type<MeshRenderer>& type) {
    type.Base<Renderer>();
    type.Field("mesh", &MeshRenderer::_mesh);
}
VANTEL_TYPE(MeshRenderer);

bool MeshRenderer::IsVisible() const {
    // Before the first sighting _lastSeen is empty, which equals no frame number.
    return _lastSeen == RenderSystem::Get().FrameNumber();
}

void MeshRenderer::NoteView(const DrawList& view) {
    // One sighting settles the frame, so further views skip the box test.
    if (!_mesh || !IsShownIn(view) || IsVisible()) return;
    if (_mesh->GetBounds().InView(view.worldToClip * GetTransform().WorldMatrix())) {
        _lastSeen = RenderSystem::Get().FrameNumber();
    }
}

void MeshRenderer::Collect(DrawList& list) {
    if (_mesh && IsShownIn(list)) AddMesh(list, _mesh, GetTransform().WorldMatrix());
}

} // namespace Vantel
