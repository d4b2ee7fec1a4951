/*
 * On start, gives the camera of its own object a square texture to draw into and a shader that
 * takes the place of the materials' own.
 */
#include "shell/visualizers/DynamicAO.h"

#include "engine/reflect/Type.h"
#include "engine/render/Camera.h"

using namespace Vantel;

namespace Pelmar {

void DynamicAO::Describe(Type<DynamicAO>& type) {
    type.Field("DepthShader", &DynamicAO::DepthShader);
}
VANTEL_TYPE(DynamicAO);

void DynamicAO::OnStart() {
    DepthTex = MakeShared<RenderTexture>(TextureSize, TextureSize);
    const Handle<Camera> camera = GetComponent<Camera>();
    camera->SetTargetTexture(DepthTex);
    camera->SetReplacementShader(DepthShader);
}

} // namespace Pelmar
